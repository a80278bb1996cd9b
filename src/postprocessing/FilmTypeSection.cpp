// The film-type section of the post-processing dock: the catalogue's film looks in a
// combo box, their intensity and graining, the position before or after the operator
// stack, and a browser over every film type.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Every film-type control recomputes through this: preset previews stop first, then the image
// recalculates, then the current preset preview refreshes.
void HDRPostProcessingDockWidget::requestSectionRecompute()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    host.stopPresetPreviews();
    requestRecalculation();
    host.updateCurrentPresetPreview();
}

// Installs a vertical layout on the group, which callers fetch back with layout() and a
// static_cast. Sections appear in the order they are created. An empty tool tip sets none.
QGroupBox* HDRPostProcessingDockWidget::addSectionGroup(const QString& title, const QString& toolTip)
{
    auto* group = new QGroupBox(title, content());
    group->setFixedWidth(kColumnWidth);
    if (!toolTip.isEmpty()) group->setToolTip(DockToolTip(toolTip));
    new QVBoxLayout(group);
    contentLayout()->addWidget(group);
    return group;
}

// Count and current index are taken at call time, while the text callback reads the combo live, so
// the combo must outlive the returned rows.
SVariantRows HDRPostProcessingDockWidget::comboVariantRows(GUI::CComboBox* combo, std::function<void(int)> render)
{
    SVariantRows rows;
    rows.count = combo->count();
    rows.current = combo->currentIndex();
    rows.text = [combo](int row) { return combo->itemText(row); };
    rows.render = std::move(render);
    return rows;
}

// Many parts start hidden: the browser button, the post button, both sliders and the whole group.
// The reset button stays disabled until filmTypIndexChanged sees a type other than 0.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = addSectionGroup(tr("Filmtyp"), QString());
    auto* layout = static_cast<QVBoxLayout*>(m_pFilmTypGroupBox->layout());
    layout->setContentsMargins(11, 5, 11, 11);

    m_pFilmTypResetButton =
        MakeDockButton(content(), "FilmTypeToDefault", tr("Tooltip Filmtyp ResetButton"), false, false, 17, 20);
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    m_pFilmTypBrowserButton =
        MakeDockButton(content(), "HDRBrowser", tr("Tooltip FilmType Browser Button"), false, false, 32, 26);
    m_pFilmTypBrowserButton->hide();
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    m_pFilmTypComboBox = new GUI::CComboBox(content(), false);
    m_pFilmTypComboBox->setToolTip(DockToolTip(tr("Tooltip Filmtyp")));

    // Fills the combo before currentIndexChanged is connected, so loading calls no film-type slot.
    loadFilmTypeCatalogue(CFilmTypeCatalogue::defaultPath());
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(26);
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // A nonzero setting means "after the stack"; the pre button is checked in the other case.
    const bool post = MP_UI_GetFilmTypePrePost() != 0;
    m_pFilmTypPreButton =
        MakeDockButton(content(), "FilmTypPre", tr("Tooltip Filmtyp PreButton"), false, true, 17, 20);
    m_pFilmTypPreButton->setChecked(!post);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    m_pFilmTypPostButton =
        MakeDockButton(content(), "FilmTypPost", tr("Tooltip Filmtyp PostButton"), false, true, 17, 20);
    m_pFilmTypPostButton->setChecked(post);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    for (QWidget* w : {static_cast<QWidget*>(m_pFilmTypBrowserButton), static_cast<QWidget*>(m_pFilmTypResetButton),
                       static_cast<QWidget*>(m_pFilmTypComboBox), static_cast<QWidget*>(m_pFilmTypPreButton),
                       static_cast<QWidget*>(m_pFilmTypPostButton)})
        row->addWidget(w);
    // Only the pre button is shown; its slot keeps the hidden post button's state opposite.
    m_pFilmTypPostButton->hide();

    m_pFilmTypIntensitySlider = MakeDockSlider(content(), tr("Intensität"), tr("schwach"), tr("stark"),
                                                  QStringLiteral("%"), 100, "stop:0 #1f1f1f, stop:1 #dfdfdf",
                                                  tr("tooltip Filmtype Intensity Slider"));
    layout->addWidget(m_pFilmTypIntensitySlider);
    // Intensity defaults to the full relative value 1.0. Graining defaults to 0.2 until a chosen
    // film type sets its own default.
    m_pFilmTypIntensitySlider->setRelativeDefaultValue(1.0f);
    m_pFilmTypIntensitySlider->resetToDefault();
    m_pFilmTypIntensitySlider->hide();
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    m_pFilmTypGrainingSlider = MakeDockSlider(
        content(), tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
        "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 "
        "#afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f",
        tr("tooltip Filmtype Graining Slider"));
    layout->addWidget(m_pFilmTypGrainingSlider);
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(0.2f);
    m_pFilmTypGrainingSlider->resetToDefault();
    m_pFilmTypGrainingSlider->hide();
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    m_pFilmTypGroupBox->hide();
}

// Separators take a combo row but carry no data, and each film type stores its record index as
// user data. So combo index and record index differ once a separator appears: rows A, separator, B
// give combo indices 0, 1, 2 and data 0, none, 1.
void HDRPostProcessingDockWidget::loadFilmTypeCatalogue(const QString& path)
{
    m_filmTypes.load(path);
    m_pFilmTypComboBox->SetCurrentIndex(-1, true);
    const QSignalBlocker block(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    for (const SFilmTypeRow& row : m_filmTypes.rows())
    {
        if (row.bSeparator)
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        else
            m_pFilmTypComboBox->addItem(QIcon(), row.strName, QVariant(row.iIndex));
    }
}

// Returns the record index from the item data, not the combo index. No selection or no combo also
// gives 0, the same value as the first record.
int HDRPostProcessingDockWidget::currentFilmType() const
{
    if (m_pFilmTypComboBox == nullptr || m_pFilmTypComboBox->currentIndex() < 0) return 0;
    return m_pFilmTypComboBox->currentData(Qt::UserRole).toInt();
}

float HDRPostProcessingDockWidget::filmIntensity() const
{
    return m_pFilmTypIntensitySlider != nullptr ? m_pFilmTypIntensitySlider->relativeValue() : 1.0f;
}

float HDRPostProcessingDockWidget::filmGraining() const
{
    return m_pFilmTypGrainingSlider != nullptr ? m_pFilmTypGrainingSlider->relativeValue() : 0.2f;
}

// Selects combo row 0; the change reaches the slots through currentIndexChanged.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    requestSectionRecompute();
}

// Does not recompute; callers do. The reset button is enabled only for a nonzero index. Intensity
// returns to 1.0, and graining takes the record's grain strength as its default and value.
// Example: a grain strength of 0.35 makes graining 0.35; an index without a record makes it 0.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int index = currentFilmType();
    m_pFilmTypResetButton->setEnabled(index != 0);
    m_pFilmTypIntensitySlider->setRelativeValue(1.0f);
    const SFilmTypeRecord* record = m_filmTypes.record(index);
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(record != nullptr ? record->values[eFT_grainstrength] : 0.0f);
    m_pFilmTypGrainingSlider->resetToDefault();
    PostProcessingDockHost().setTilesFilmType(index);
    if (m_pCurrentPostProcessing != nullptr) m_pCurrentPostProcessing->setFilmType(index);
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged()
{
    requestSectionRecompute();
}

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged()
{
    requestSectionRecompute();
}

// The pre and post buttons are kept mutually exclusive, and both clicks end in SetFilmTypPrePost.
void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// Stores 0 for "before the stack" and 1 for "after". The image recomputes only when
// currentFilmType is above 0.
void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypePrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (currentFilmType() > 0) requestSectionRecompute();
}

// Runs the variant browser in forced preview mode; each row it renders is selected, marked changed
// and announced. A cancel returns at once. A non-negative target selects that row, and any other
// result keeps the current one. Then the session's mode is restored if it changed; otherwise the
// image recalculates.
void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    IVariantBrowserHost& host = VariantBrowserHost();
    CVariantBrowserSession session(host);
    session.forcePreviewMode();
    GUI::CComboBox* combo = m_pFilmTypComboBox;
    auto select = [this, combo](int row)
    {
        combo->SetCurrentIndex(row, true);
        handleFilmTypIndexChanged();
    };
    const int target = session.run(comboVariantRows(combo,
                                                    [this, select](int row)
                                                    {
                                                        select(row);
                                                        markCurrentChanged();
                                                        emit updateCurrentPostProcessing();
                                                    }));
    if (target == kBrowserCancelled) return;
    if (target >= 0) select(target);
    if (session.modeChanged())
        session.restoreMode();
    else
        requestRecalculation();
    session.restoreView();
    PostProcessingDockHost().updateCurrentPresetPreview();
}
