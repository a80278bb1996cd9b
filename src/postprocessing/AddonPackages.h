#pragma once
// Add-on packages as the program holds them at run time: the descriptor of one
// installed add-on and the table of all of them, filled once at start-up from the
// "Addons/" folder of the user folder. The catalogue reader, the presets dock and the
// texture loader read the table; imports and removals only change files and take
// effect at the next start.

#include <QString>

#include <array>
#include <cstdint>

constexpr int ADDON_TABLE_SIZE = 128;
constexpr int ADDON_PRODUCT_FAMILY = 5;    // this product's number in the family
constexpr int ADDON_PRODUCT_HASH = 290671; // this product's identifier
constexpr std::int64_t PROGRAM_VERSION_NUMBER = 33203498;
inline constexpr const char* PROGRAM_VERSION_TEXT = "V3.32.03498";

// A version triple as one comparable number: (major x 100 + minor) x 100000 + build.
// Computed in 64 bits, so no descriptor value can overflow it.
std::int64_t addonVersionNumber(int major, int minor, int build);

// True for a bare file or folder name: not empty, no path separator, not "." or "..".
// Descriptor values become parts of paths below "Addons/"; anything else could point
// outside that folder.
bool isPlainAddonName(const QString& name);

// True when the path, once "." and ".." are resolved, lies inside the folder.
bool isPathInsideFolder(const QString& path, const QString& folder);

struct SAddonInfo
{
    bool bActive = false;
    QString strName;
    bool bTextures2d = false;
    bool bTextures3d = false;
    bool bTexturesAn = false;
    bool bTexturesLi = false;
    bool bTexturesNat = false;
    bool bTexturesCd0 = false;
    bool bTexturesCd2 = false;
    QString strPpXml;
    QString strSettings;
    QString strTextures;
    QString strXml;
    QString strPresets;
    std::int32_t iAddonVersion = -1;
    std::int32_t iFamily = -1;
    std::int32_t iMajorVersion = -1;
    std::int32_t iMinorVersion = -1;
    std::int32_t iBuildVersion = -1;
    std::int32_t iHash = 0;
    std::int32_t iStatus = 0; // 0 accepted or not examined, 1 wrong product or too new, 2 changed files
};

enum EAddonStatus : std::int32_t
{
    eADDON_OK = 0,
    eADDON_INCOMPATIBLE = 1,
    eADDON_CHANGED = 2
};

// Resets the record and copies every key of the descriptor at path that is present.
// File and folder names that are not plain names are left empty, as if absent.
void readAddonInfo(SAddonInfo& info, const QString& path);

// The start-up cleaning of userFolder + "Addons/": deletes every preset and texture file
// that no install list names any more (a listed ".dat" also keeps its ".jpg" and ".tif"
// namesakes), then removes the folders left empty. Files are matched by their path below
// "Addons/"; links to folders are not entered.
void removeUnusedAddonFiles(const QString& userFolder);

// The installed add-ons, in the name order of their descriptors.
class CAddonTable
{
public:
    // Fills the table from userFolder + "Addons/" (userFolder ends in "/"): reads every
    // descriptor and accepts an add-on only when it is made for this product and
    // version and every size-checked file of its install list is unchanged.
    void AddonLoadAllInformation(const QString& userFolder);

    bool isAddonActive(unsigned index) const;
    QString addonPpXml(unsigned index) const;
    QString addonPresets(unsigned index) const;
    // Entry index; null beyond the table.
    const SAddonInfo* info(unsigned index) const;

private:
    std::array<SAddonInfo, ADDON_TABLE_SIZE> m_aAddonInfo;
};
