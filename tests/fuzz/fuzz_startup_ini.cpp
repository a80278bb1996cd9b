// Start-up settings: the content as "kernel.ini" in the user folder, read as at start-up.

#include "FuzzSupport.h"

#include "engine/OpenCLManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    static const bool folderSet = []
    {
        OpenCLManager::setUserFolder(FuzzSupport::Folder() + QStringLiteral("startup/"));
        return true;
    }();
    (void)folderSet;
    FuzzSupport::WriteInput(QStringLiteral("startup/kernel.ini"), FuzzSupport::Bytes(data, size));
    OpenCLManager manager;
    manager.readKernelIni();
    return 0;
}
