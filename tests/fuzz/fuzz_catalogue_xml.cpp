// Operator catalogues: the content as an add-on catalogue, parsed and added to a
// catalogue as the program does at start-up.

#include "FuzzSupport.h"

#include "postprocessing/CatalogueXml.h"
#include "postprocessing/OperatorCatalogue.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    QByteArray bytes = FuzzSupport::Bytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CXmlElementList document;
    document.parse(&device);
    if (document.documentElement() >= 0)
        for (const QString& name : {QStringLiteral("Operator"), QStringLiteral("Parameter")})
            (void)document.descendants(document.documentElement(), name);
    COperatorCatalogue catalogue;
    catalogue.addDocument(document);
    for (int i = 0; i < catalogue.count(); ++i)
        (void)catalogue.entry(i).strType.size();
    for (const QString& kernel : catalogue.kernels())
        (void)catalogue.isKnownKernel(kernel);
    return 0;
}
