// The operator catalogue reader: which entries it accepts, the records and controls it
// makes of them, the order of the two operator lists and the loading of the built-in
// and add-on catalogues.
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"

#include "CatalogueTestSupport.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Wraps the bytes in a read-only QBuffer and parses them. The list comes back even when parsing
// fails, so callers read hasError and the elements parsed before the failure from the same object.
CXmlElementList parseText(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    CXmlElementList list;
    list.parse(&buffer);
    return list;
}

// One operator element; children are given as written.
QByteArray op(const char* kernel, const char* name, const char* type = "enhance", const char* children = "",
              const char* extra = "visible=\"1\" version=\"0\"")
{
    // Builds the opening tag from the extra attributes first, then kernel, name and type. Passing
    // extra replaces both default attributes, so a case that gives only visible="1" has no version
    // at all. For example, op("k", "N") gives <operator visible="1" version="0" kernel="k"
    // name="N" type="enhance"></operator>.
    return QByteArray("<operator ") + extra + " kernel=\"" + kernel + "\" name=\"" + name + "\" type=\"" +
           type + "\">" + children + "</operator>";
}

// Puts the operators under an <operators> root after an XML declaration, the shape that
// addDocument reads.
QByteArray catalogueText(const QByteArray& operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>" + operators + "</operators>";
}

// Returns addDocument's result, which the tests compare with the number of entries the document
// added.
int addText(COperatorCatalogue& catalogue, const QByteArray& operators)
{
    return catalogue.addDocument(parseText(catalogueText(operators)));
}

// Maps catalogue indices to record names, keeping the order of the indices passed in. This lets
// list orders be compared as names.
QList<QString> names(const COperatorCatalogue& catalogue, const QList<int>& indices)
{
    QList<QString> result;
    for (const int index : indices)
        result.append(catalogue.entry(index).record.strName);
    return result;
}

// List widgets and combo boxes need a QApplication; the test program may only have a
// QGuiApplication.
#define SKIP_WITHOUT_WIDGETS()                                                                               \
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)                                \
    GTEST_SKIP() << "needs a QApplication"

// A visible layer combo and a visible geometry control, the two rows an operator may carry besides
// its real parameters.
const char* kLayerAndGeometry =
    "<combo visible=\"1\" version=\"0\" tooltip=\"tooltip LayerEffekt Combo\"/>"
    "<geometry visible=\"1\" version=\"0\" tooltip=\"tooltip Geometry\" name=\"G\"/>";
} // namespace

// Elements get integer indices with the root at 0. Descendants come in document order and include
// nested matches. The element itself is not among its own descendants, so asking the root for
// "root" finds none.
TEST(CatalogueXml, ElementsInDocumentOrderWithTheirDescendants)
{
    const CXmlElementList doc =
        parseText("<root><a n=\"1\"><b n=\"2\"><a n=\"3\"/></b></a><a n=\"4\"/><c/></root>");
    ASSERT_FALSE(doc.hasError());
    const int root = doc.documentElement();
    ASSERT_EQ(root, 0);
    const QList<int> all = doc.descendants(root, u"a");
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(doc.attribute(all[0], u"n"), "1");
    EXPECT_EQ(doc.attribute(all[1], u"n"), "3");
    EXPECT_EQ(doc.attribute(all[2], u"n"), "4");
    EXPECT_EQ(doc.descendants(all[0], u"a"), QList<int>{all[1]});
    EXPECT_TRUE(doc.descendants(all[2], u"a").isEmpty());
    EXPECT_TRUE(doc.attribute(all[0], u"missing").isEmpty());
    EXPECT_EQ(doc.descendants(root, u"root").size(), 0);
}

TEST(CatalogueXml, DefaultsOfTheDocumentTypeDeclarationAreNotTaken)
{
    const CXmlElementList doc =
        parseText("<?xml version=\"1.0\"?>\n<!DOCTYPE operators [\n<!ELEMENT operators (operator*)>\n"
                  "<!ATTLIST operator visible CDATA \"1\" version CDATA \"0\">\n]>\n"
                  "<operators><operator kernel=\"k\"/></operators>");
    ASSERT_FALSE(doc.hasError()) << doc.errorString().toStdString();
    // value(0, -1) yields -1 when no operator element was found, so the ASSERT_GE stops the test
    // before that index is used.
    const int element = doc.descendants(0, u"operator").value(0, -1);
    ASSERT_GE(element, 0);
    // The ATTLIST declares visible with a default of "1", yet the attribute reads empty: only
    // attributes written on the element count.
    EXPECT_TRUE(doc.attribute(element, u"visible").isEmpty());
    EXPECT_EQ(doc.attribute(element, u"kernel"), "k");
}

TEST(CatalogueXml, AParseErrorKeepsWhatWasRead)
{
    // The mismatched </a> closing the open <b> is on the fourth line. The two <a> elements and the
    // <b> read before it stay in the list.
    const CXmlElementList doc = parseText("<root>\n<a n=\"1\"/>\n<a n=\"2\">\n<b></a></root>");
    EXPECT_TRUE(doc.hasError());
    EXPECT_FALSE(doc.errorString().isEmpty());
    EXPECT_EQ(doc.errorLine(), 4);
    EXPECT_GT(doc.errorColumn(), 0);
    EXPECT_EQ(doc.descendants(0, u"a").size(), 2);
    EXPECT_EQ(doc.descendants(0, u"b").size(), 1);

    // Empty input counts as an error and has no document element, reported as -1.
    const CXmlElementList empty = parseText("");
    EXPECT_TRUE(empty.hasError());
    EXPECT_EQ(empty.documentElement(), -1);
}

TEST(OperatorCatalogue, VisibleAndVersionDecideAcceptance)
{
    struct Case
    {
        const char* attributes;
        bool accepted;
    };
    // Accepted: visible exactly "1" with version 0, 2, absent or not a number. Rejected: versions
    // 3 and 14, visible "0", "true" or " 1", and a missing visible.
    const Case cases[] = {
        {"visible=\"1\" version=\"0\"", true},
        {"visible=\"1\" version=\"2\"", true},
        {"visible=\"1\"", true},
        {"visible=\"1\" version=\"x\"", true},
        {"visible=\"1\" version=\"3\"", false},
        {"visible=\"1\" version=\"14\"", false},
        {"visible=\"0\" version=\"0\"", false},
        {"visible=\"true\" version=\"0\"", false},
        {"visible=\" 1\" version=\"0\"", false},
        {"version=\"0\"", false},
    };
    for (const Case& c : cases)
    {
        // A fresh catalogue for each case, because an earlier accepted Erode entry would otherwise
        // make the later ones duplicates.
        COperatorCatalogue catalogue;
        EXPECT_EQ(addText(catalogue, op(MP_Kernel::Erode, "E", "enhance", "", c.attributes)),
                  c.accepted ? 1 : 0)
            << c.attributes;
        // A rejected entry leaves its kernel unknown, so acceptance and kernel registration go
        // together.
        EXPECT_EQ(catalogue.isKnownKernel(MP_Kernel::Erode), c.accepted);
    }
}

TEST(OperatorCatalogue, TheTemplateRecord)
{
    COperatorCatalogue catalogue;
    ASSERT_EQ(addText(catalogue,
                      op(MP_Kernel::TMfattal, "Tonemapping Fattal", "tonemapping", kLayerAndGeometry,
                         "visible=\"1\" version=\"0\" precalcSmooth=\"3\" readBWpoint=\"1\" calcBW=\"yes\" "
                         "calcGradation=\"1\" pano=\"1\"")),
              1);
    const SOperator& r = catalogue.entry(0).record;
    EXPECT_EQ(r.strKernel, MP_Kernel::TMfattal);
    EXPECT_EQ(r.iKernelId, operatorKernelId(MP_Kernel::TMfattal));
    EXPECT_EQ(r.strName, "Tonemapping Fattal");
    // The type text "tonemapping" becomes eType 0, while strType keeps the text itself.
    EXPECT_EQ(r.eType, 0);
    EXPECT_TRUE(r.bActive);
    EXPECT_EQ(r.iprecalcSmooth, 3);
    EXPECT_TRUE(r.bReadBWPoint);
    EXPECT_FALSE(r.bCalcBW); // only "1" is true
    EXPECT_TRUE(r.bCalcGradation);
    EXPECT_TRUE(r.bPano);
    // The record carries no parameters even though combo and geometry rows exist; those rows are
    // kept in the entry's controls.
    EXPECT_TRUE(r.parameters.isEmpty());
    EXPECT_EQ(catalogue.entry(0).strType, "tonemapping");
}

TEST(OperatorCatalogue, TheFirstEntryOfAKernelWins)
{
    COperatorCatalogue catalogue;
    // "MP_calcPixelerode" is taken as a kernel of its own, so two of the three entries are
    // accepted: the first Erode and this one.
    EXPECT_EQ(addText(catalogue, op(MP_Kernel::Erode, "First") + op(MP_Kernel::Erode, "Second") +
                                     op("MP_calcPixelerode", "Other case")),
              2);
    EXPECT_EQ(catalogue.entry(0).record.strName, "First");
    // An add-on that brings a kernel the catalogue has is dropped whole.
    EXPECT_EQ(addText(catalogue, op(MP_Kernel::Erode, "Addon", "color", "<slider visible=\"1\"/>") +
                                     op(MP_Kernel::Dilate, "Dilate")),
              1);
    EXPECT_EQ(catalogue.count(), 3);
    EXPECT_EQ(catalogue.kernels(),
              (QStringList{MP_Kernel::Erode, "MP_calcPixelerode", MP_Kernel::Dilate}));
    // The only "color" entry was the dropped add-on, so the type is neither listed nor added to
    // the type order.
    EXPECT_EQ(catalogue.indicesOfType("color").size(), 0);
    EXPECT_FALSE(catalogue.typeOrder().contains("color"));
}

TEST(OperatorCatalogue, AnEntryOfUnknownTypeIsSkippedAndDoesNotClaimItsKernel)
{
    COperatorCatalogue catalogue;
    // Both the misspelt type and the empty type are skipped without taking Erode, which leaves the
    // third entry free to claim it. Its type "enhance" gives eType 1.
    EXPECT_EQ(addText(catalogue, op(MP_Kernel::Erode, "Typo", "colour") +
                                     op(MP_Kernel::Erode, "Untyped", "") +
                                     op(MP_Kernel::Erode, "Erosion", "enhance")),
              1);
    EXPECT_EQ(catalogue.entry(0).record.strName, "Erosion");
    EXPECT_EQ(catalogue.entry(0).record.eType, 1);
}

TEST(OperatorCatalogue, ControlsFollowTheRowOrderWhateverTheFileOrder)
{
    COperatorCatalogue catalogue;
    // Written in a scrambled order; the slider S2 sits inside a <group> and is still found.
    const char* children =
        "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"G\"/>"
        "<color visible=\"1\" version=\"0\" name=\"F\" r=\"0.25\" g=\"0.5\" b=\"1\"/>"
        "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
        "<spline visible=\"1\" version=\"0\" name=\"K\" category=\"1\" default=\"10\"/>"
        "<slider visible=\"1\" version=\"0\" name=\"S1\" low=\"l\" high=\"h\" min=\"-100\" max=\"100\" "
        "unit=\"%\" "
        "default=\"0.25\" grating=\"0\" isradius=\"1\" style=\" \" tooltip=\"tip\"/>"
        "<line visible=\"1\" version=\"0\" name=\"L\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
        "<position visible=\"1\" version=\"0\" name=\"P\" type=\"3\" x=\"0.6\" y=\"0.7\"/>"
        "<group><slider visible=\"1\" version=\"3\" name=\"S2\" min=\"abc\" default=\"x\"/></group>";
    ASSERT_EQ(addText(catalogue, op(MP_Kernel::Vignette, "V", "exposure", children)), 1);
    const SCatalogueEntry& e = catalogue.entry(0);
    ASSERT_EQ(e.controls.size(), 8);
    // The fixed row order: sliders, position, line, spline, color, combo and geometry, each kind
    // in file order.
    const std::int32_t kinds[] = {eSLIDER, eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.controls[i].eKind, kinds[i]) << i;
    EXPECT_TRUE(e.bHasParameters);

    const SCatalogueControl& s1 = e.controls[0];
    EXPECT_TRUE(s1.bShown);
    EXPECT_EQ(s1.strName, "S1");
    EXPECT_EQ(s1.strTooltip, "tip");
    EXPECT_EQ(s1.strLow, "l");
    EXPECT_EQ(s1.strHigh, "h");
    EXPECT_EQ(s1.strUnit, "%");
    EXPECT_EQ(s1.strStyle, " ");
    EXPECT_EQ(s1.iMin, -100);
    EXPECT_EQ(s1.iMax, 100);
    EXPECT_FLOAT_EQ(s1.fDefault, 0.25f);
    EXPECT_TRUE(s1.bIsRadius);
    EXPECT_FALSE(s1.bHasTexture);

    // A control of version 3 is hidden but keeps its row; numbers that are not numbers read as 0.
    const SCatalogueControl& s2 = e.controls[1];
    EXPECT_FALSE(s2.bShown);
    EXPECT_EQ(s2.strName, "S2");
    // min="abc" and default="x" both read as 0.
    EXPECT_EQ(s2.iMin, 0);
    EXPECT_EQ(s2.fDefault, 0.0f);

    // Position takes type into uPositionType and x, y into afValues[0..1]. Line keeps x1, y1, x2,
    // y2 in afValues[0..3], so [3] holds y2.
    EXPECT_EQ(e.controls[2].uPositionType, 3u);
    EXPECT_FLOAT_EQ(e.controls[2].afValues[0], 0.6f);
    EXPECT_FLOAT_EQ(e.controls[2].afValues[1], 0.7f);
    EXPECT_FLOAT_EQ(e.controls[3].afValues[3], 0.4f);
    // Spline category goes to uCategory and default="10" becomes uPreset 10.
    EXPECT_EQ(e.controls[4].uCategory, 1u);
    EXPECT_EQ(e.controls[4].uPreset, 10u);
    EXPECT_EQ(e.controls[4].uColour, 0u); // no color attribute
    // Color keeps r, g, b in afValues[0..2].
    EXPECT_FLOAT_EQ(e.controls[5].afValues[0], 0.25f);
    EXPECT_FLOAT_EQ(e.controls[5].afValues[2], 1.0f);
    EXPECT_EQ(e.controls[7].strName, "G");
}

TEST(OperatorCatalogue, OnlyHiddenLayerAndGeometryMeanNoParametersToShow)
{
    const char* hidden = "<combo visible=\"0\" version=\"0\"/><geometry visible=\"0\" version=\"0\"/>";
    COperatorCatalogue catalogue;
    ASSERT_EQ(addText(catalogue,
                      op(MP_Kernel::MaskRemove, "Maske entfernen", "mask", hidden) +
                          op(MP_Kernel::MaskDetail, "Maske - Details", "mask",
                             (QByteArray("<slider visible=\"0\" version=\"0\"/>") + hidden).constData()) +
                          op(MP_Kernel::Erode, "Erosion", "enhance", kLayerAndGeometry)),
              3);
    const SCatalogueEntry& remove = catalogue.entry(0);
    // Only a hidden combo and a hidden geometry control give no parameters to show, but both rows
    // are kept.
    EXPECT_FALSE(remove.bHasParameters);
    ASSERT_EQ(remove.controls.size(), 2); // the stack operator still gets both rows
    EXPECT_EQ(remove.controls[0].eKind, eCOMBO);
    EXPECT_EQ(remove.controls[1].eKind, eGEO);
    EXPECT_TRUE(catalogue.entry(1).bHasParameters); // a slider counts even when hidden
    // Visible combo and geometry rows count as parameters.
    EXPECT_TRUE(catalogue.entry(2).bHasParameters);
}

TEST(OperatorCatalogue, TextureSlidersTagTheirSlots)
{
    // The texture tag table is global, so the test clears it first and again at the end to keep
    // other tests apart.
    MP_ResetTextureSlots();
    COperatorCatalogue catalogue;
    addText(catalogue, op(MP_Kernel::AnalogGrain, "Grain", "exposure",
                          "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"900\" max=\"917\"/>"));
    // Tags cover min to max inclusive: slots 900 to 917 are tagged, while 899 and 918 stay
    // untagged.
    EXPECT_EQ(MP_UI_GetTextureTag(899), 0);
    for (int slot = 900; slot <= 917; ++slot)
        EXPECT_EQ(MP_UI_GetTextureTag(slot), 1) << slot;
    EXPECT_EQ(MP_UI_GetTextureTag(918), 0);

    // A range from an add-on file that leaves the slot table tags only existing slots.
    MP_ResetTextureSlots();
    addText(catalogue,
            op(MP_Kernel::AddGrain, "Other", "exposure",
               "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"-50\" max=\"2147483647\"/>"));
    // A range from -50 to INT_MAX is tagged only within the table, from slot 0 to MP_MAX_TEXTURES
    // - 1.
    EXPECT_EQ(MP_UI_GetTextureTag(0), 1);
    EXPECT_EQ(MP_UI_GetTextureTag(MP_MAX_TEXTURES - 1), 1);
    MP_ResetTextureSlots();
}

TEST(OperatorCatalogue, KernelNamesAreMatchedExactlyAndUnknownIdentifiersAreNotFound)
{
    COperatorCatalogue catalogue;
    addText(catalogue, op(MP_Kernel::TMfattal, "A", "tonemapping") + op(MP_Kernel::Erode, "B"));
    EXPECT_TRUE(catalogue.isKnownKernel(MP_Kernel::Erode));
    // isKnownKernel matches exactly, while kernelSpelling matches regardless of letter case and
    // returns the catalogue's own spelling. A kernel the catalogue lacks gives an empty spelling.
    EXPECT_FALSE(catalogue.isKnownKernel("mp_calcpixelerode"));
    EXPECT_EQ(catalogue.kernelSpelling("mp_calcpixelERODE"), MP_Kernel::Erode);
    EXPECT_TRUE(catalogue.kernelSpelling(MP_Kernel::Dilate).isEmpty());
    // Erode is the second accepted entry, so its identifier maps to index 1.
    EXPECT_EQ(catalogue.indexOfKernelId(operatorKernelId(MP_Kernel::Erode)), 1);
    // A name in another letter case has another identifier: it is not found, and in
    // particular not taken for the first operator of the catalogue.
    EXPECT_EQ(catalogue.indexOfKernelId(operatorKernelId("mp_calcpixelerode")), -1);
    EXPECT_EQ(catalogue.indexOfKernelId(0), -1);
}

TEST(OperatorCatalogue, ListsAreGroupedByTypeAndSortedByName)
{
    COperatorCatalogue catalogue;
    addText(catalogue, op("k1", "zebra", "color") + op("k2", "Tonemapping Fattal", "tonemapping") +
                           op("k3", "Ähre", "color") + op("k4", "apfel", "color") +
                           op("k5", "Birne", "mask") + op("k6", "Apfel", "color") +
                           op("k7", "apfel", "color") + op("k8", "alpha", "mask"));
    // Types are ordered by their first acceptance: color from zebra, then tonemapping, then mask.
    EXPECT_EQ(catalogue.typeOrder(), (QStringList{"color", "tonemapping", "mask"}));
    addText(catalogue, op("k9", "Kunst", "artwork") + op("k10", "aaa", "color"));
    // A later document appends its new type after the existing ones and leaves their order
    // unchanged.
    EXPECT_EQ(catalogue.typeOrder(), (QStringList{"color", "tonemapping", "mask", "artwork"}));

    const SCatalogueListOrder order = catalogue.listOrder();
    // The tone-mapping list holds only tonemapping entries. Filters take every other type, grouped
    // by the type order (color, mask, artwork) and sorted by name within each group.
    EXPECT_EQ(names(catalogue, order.toneMapping), QList<QString>{"Tonemapping Fattal"});
    // Names equal but for case keep their order of acceptance; the second "apfel" is not
    // listed; an umlaut sorts after "z".
    EXPECT_EQ(names(catalogue, order.filters),
              (QList<QString>{"aaa", "apfel", "Apfel", "zebra", "Ähre", "alpha", "Birne", "Kunst"}));
    // Index 6 is k7, the seventh accepted entry.
    EXPECT_FALSE(order.filters.contains(6)); // the second "apfel"
}

TEST(OperatorCatalogue, TimingLinesWhileTheTimingOutputIsOn)
{
    const int saved = MP_UI_GetTimingOutput();
    // The saved setting is put back before any ASSERT, so an early return cannot leave timing
    // output switched on for later tests.
    MP_UI_SetTimingOutput(1);
    COperatorCatalogue catalogue;
    testing::internal::CaptureStdout();
    // Three operators, of which the hidden Median is not accepted. Dilate's children have no
    // visible attribute and become hidden rows, and they are still counted.
    addText(catalogue,
            op(MP_Kernel::Erode, "E", "enhance",
               "<slider visible=\"1\" version=\"0\"/><slider visible=\"1\" version=\"0\"/>"
               "<spline visible=\"1\" version=\"0\"/><combo visible=\"1\"/><geometry visible=\"1\"/>") +
                op(MP_Kernel::Dilate, "D", "enhance", "<color/><position/><line/>") +
                op("MP_calcPixelMedian", "M", "enhance", "", "visible=\"0\""));
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n');
    MP_UI_SetTimingOutput(saved);
    ASSERT_EQ(lines.size(), 11); // ten lines and the empty rest after the last "\n"
    const char* expected[] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                              " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    // init counts all three operators read and base the two accepted. Each control kind counts the
    // elements met: two sliders, then one of every other kind.
    const int counts[] = {3, 2, 1, 1, 2, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" ms (%1)").arg(counts[i]))) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[9].startsWith(" total   "));
    EXPECT_TRUE(lines[9].endsWith(" ms"));

    MP_UI_SetTimingOutput(0);
    testing::internal::CaptureStdout();
    addText(catalogue, op(MP_Kernel::GaussSmooth, "G"));
    // With timing output off, adding a document prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetTimingOutput(saved);
}

TEST(OperatorCatalogueLists, ItemsGoIntoTheirListsOnce)
{
    SKIP_WITHOUT_WIDGETS();
    COperatorCatalogue catalogue;
    addText(catalogue,
            op(MP_Kernel::Erode, "Erosion") + op(MP_Kernel::TMfattal, "Fattal", "tonemapping") +
                op(MP_Kernel::MaskRemove, "Maske", "mask") + op(MP_Kernel::Dilate, "Erosion"));
    // One item per catalogue entry, in catalogue order. Each item holds the name as text and the
    // kernel identifier under Qt::UserRole.
    QList<QListWidgetItem*> items = createOperatorListItems(catalogue);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), "Erosion");
    EXPECT_EQ(items[0]->data(Qt::UserRole).toUInt(),
              static_cast<uint>(operatorKernelId(MP_Kernel::Erode)));
    // The mask entry's item gets operatorTypeColor(7) as its background.
    EXPECT_EQ(items[2]->background().color(), operatorTypeColor(7));

    QListWidget toneMapping;
    QListWidget filters;
    AddEffectsToListWidgets(catalogue, items, &toneMapping, &filters);
    // The second call adds nothing, because items that already sit in a list are not placed again.
    AddEffectsToListWidgets(catalogue, items, &toneMapping, &filters);
    ASSERT_EQ(toneMapping.count(), 1);
    EXPECT_EQ(toneMapping.item(0), items[1]);
    // Filters follow the type order, enhance before mask.
    ASSERT_EQ(filters.count(), 2);
    EXPECT_EQ(filters.item(0), items[0]);
    EXPECT_EQ(filters.item(1), items[2]);
    EXPECT_EQ(items[3]->listWidget(), nullptr); // same name and type as an earlier one
    // The left-over item belongs to no widget, so the test deletes it; the widgets delete the
    // items they hold.
    delete items[3];
}

TEST(OperatorCatalogueLists, BlendModes)
{
    SKIP_WITHOUT_WIDGETS();
    // A null combo box is accepted and the call returns without doing anything visible.
    fillBlendModeComboBox(nullptr);
    QComboBox combo;
    fillBlendModeComboBox(&combo);
    // Separators are items too: the blend modes plus fifteen separators.
    ASSERT_EQ(combo.count(), BLEND_MODE_COUNT + 15);
    QList<int> ids;
    int separators = 0;
    for (int i = 0; i < combo.count(); ++i)
    {
        const QVariant data = combo.itemData(i, Qt::UserRole);
        // Separators carry no Qt::UserRole data, which is how they are told apart from modes.
        if (data.isValid())
            ids.append(data.toInt());
        else
            ++separators;
    }
    EXPECT_EQ(separators, 15);
    EXPECT_EQ(ids.size(), BLEND_MODE_COUNT);
    // Modes appear in the combo's own order, not by identifier, and some identifiers are not
    // offered at all.
    EXPECT_EQ(ids.mid(0, 5), (QList<int>{0, 1, 2, 4, 45}));
    EXPECT_EQ(ids.last(), 68);
    for (const int unused : {48, 49, 59})
        EXPECT_FALSE(ids.contains(unused));
    EXPECT_EQ(combo.itemText(0), "Blendmode Normal");
    EXPECT_TRUE(combo.itemText(4).isEmpty()); // the first separator
}

namespace
{
class CatalogueLoadingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The scratch directory comes from catalogueScratchBase. QTemporaryDir removes it when the
        // fixture is destroyed.
        ASSERT_TRUE(home.isValid());
        // The trailing slash matters, because every later path is built by plain concatenation.
        userFolder = home.path() + "/Nivorel 3/";
        // mkpath also creates the user folder and Addons, where the descriptors and install lists
        // are written.
        ASSERT_TRUE(QDir().mkpath(userFolder + "Addons/xml"));
        builtin = userFolder + "builtin.xml";
        // Only the loading messages here, not the reader's timing lines.
        savedTiming = MP_UI_GetTimingOutput();
        MP_UI_SetTimingOutput(0);
    }
    // Restores the timing setting that SetUp switched off.
    void TearDown() override { MP_UI_SetTimingOutput(savedTiming); }

    // An installed add-on whose install list checks no size.
    void addAddon(const QString& base, const QString& xml, int family = 5)
    {
        // The descriptor names the add-on, its family and its catalogue file, which is looked up
        // under Addons/xml. The install list has one entry, pointing at the descriptor, with its
        // size check off.
        QSettings descriptor(userFolder + "Addons/" + base + ".peaddon", QSettings::IniFormat);
        descriptor.setValue("Addon/name", base);
        descriptor.setValue("Addon/family", family);
        descriptor.setValue("Addon/ppxml", xml);
        QSettings list(userFolder + "Addons/" + base + ".ini", QSettings::IniFormat);
        list.setValue("Amount", 1);
        list.setValue("name0", userFolder + "Addons/" + base + ".peaddon");
        list.setValue("checksize0", false);
    }

    std::string load(COperatorCatalogue& catalogue)
    {
        testing::internal::CaptureStdout();
        // Output from reading the add-on table is captured and dropped, so only the catalogue
        // loader's messages are returned.
        table.AddonLoadAllInformation(userFolder);
        testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        loadOperatorCatalogues(catalogue, table, userFolder, builtin);
        return testing::internal::GetCapturedStdout();
    }

    QTemporaryDir home{catalogueScratchBase() + "/catalogue-XXXXXX"};
    QString userFolder;
    QString builtin;
    CAddonTable table;
    int savedTiming = 0;
};
} // namespace

TEST_F(CatalogueLoadingTest, BuiltInThenActiveAddonsInTableOrder)
{
    // The built-in catalogue is read first, so a's Erode is a duplicate and only a's Dilate is
    // taken.
    writeTestFile(builtin, catalogueText(op(MP_Kernel::Erode, "Erosion") +
                                         op(MP_Kernel::TMfattal, "F", "tonemapping")));
    writeTestFile(userFolder + "Addons/xml/a.xml",
                  catalogueText(op(MP_Kernel::Erode, "Dup") + op(MP_Kernel::Dilate, "D")));
    writeTestFile(userFolder + "Addons/xml/b.xml", catalogueText(op(MP_Kernel::HSL, "HSL", "color")));
    writeTestFile(userFolder + "Addons/xml/c.xml", catalogueText(op(MP_Kernel::Rotate, "R", "geometry")));
    addAddon("a", "a.xml");
    addAddon("b", "b.xml");
    // Family 4 differs from the default of 5.
    addAddon("c", "c.xml", 4);    // rejected: another product
    addAddon("d", "missing.xml"); // passed over without a message
    COperatorCatalogue catalogue;
    const std::string out = load(catalogue);
    // One success line for each add-on catalogue actually read. The rejected add-on and the
    // missing file print nothing.
    EXPECT_EQ(out, "Addon XML " + (userFolder + "Addons/xml/a.xml").toStdString() +
                       " successful\nAddon XML " + (userFolder + "Addons/xml/b.xml").toStdString() +
                       " successful\n");
    // Built-in kernels come first, then a's and then b's, following table order.
    EXPECT_EQ(catalogue.kernels(), (QStringList{MP_Kernel::Erode, MP_Kernel::TMfattal,
                                                MP_Kernel::Dilate, MP_Kernel::HSL}));
}

TEST_F(CatalogueLoadingTest, ParseErrorsArePrintedAndThePartReadIsUsed)
{
    // The built-in text breaks off in an unfinished <operator on its third line. The add-on closes
    // an element it never opened.
    writeTestFile(builtin, "<operators>\n" + op(MP_Kernel::Erode, "E") + "\n<operator");
    writeTestFile(userFolder + "Addons/xml/a.xml",
                  "<operators>" + op(MP_Kernel::Dilate, "D") + "</operator>");
    addAddon("a", "a.xml");
    COperatorCatalogue catalogue;
    const QString out = QString::fromStdString(load(catalogue));
    // SkipEmptyParts drops the empty piece after the final newline, leaving exactly one line per
    // error.
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The built-in catalogue's error names PPOperators.xml rather than the path it was read from.
    // The add-on's error names its full path.
    EXPECT_TRUE(lines[0].startsWith("ERROR in PPOperators.xml: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(" at line 3 column ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("ERROR in " + userFolder + "Addons/xml/a.xml: "))
        << lines[1].toStdString();
    // The entries read before each error are still used.
    EXPECT_EQ(catalogue.kernels(), (QStringList{MP_Kernel::Erode, MP_Kernel::Dilate}));
}

TEST_F(CatalogueLoadingTest, AMissingBuiltInCatalogueReadsAsEmpty)
{
    COperatorCatalogue catalogue;
    const std::string out = load(catalogue);
    // rfind with position 0 returns 0 only when the output begins with the error prefix. The
    // catalogue then stays empty.
    EXPECT_EQ(out.rfind("ERROR in PPOperators.xml: ", 0), 0u) << out;
    EXPECT_EQ(catalogue.count(), 0);
}
