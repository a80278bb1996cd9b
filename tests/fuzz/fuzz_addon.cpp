// Add-ons: the content split at the first line "==" into a descriptor and its install
// list, laid out in an "Addons" folder and read by the add-on table as at start-up.

#include "FuzzSupport.h"

#include "postprocessing/AddonPackages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const qsizetype split = bytes.indexOf("\n==\n");
    const QByteArray descriptor = split < 0 ? bytes : bytes.left(split);
    const QByteArray installList = split < 0 ? QByteArray() : bytes.mid(split + 4);
    FuzzSupport::WriteInput(QStringLiteral("user/Addons/fuzz.peaddon"), descriptor);
    FuzzSupport::WriteInput(QStringLiteral("user/Addons/fuzz.ini"), installList);
    CAddonTable table;
    table.AddonLoadAllInformation(FuzzSupport::Folder() + QStringLiteral("user/"));
    for (unsigned i = 0; i < 4; ++i)
        if (table.isAddonActive(i)) (void)table.addonPpXml(i);
    return 0;
}
