/*
 * Edits a short text that lives as the value of a filter button. Each key press or deletion reads
 * the button's value, changes it, writes it back, copies it to the model's pointText and then
 * signals the new length. The keypad is built the first time the editor is asked for and kept
 * afterwards, so code that touches its keys has to allow for its absence.
 */
#include "listscreens/PointsSettingsLocationSelector.h"

#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90015.h"

#include <QButtonGroup>

PointsSettingsLocationSelector::PointsSettingsLocationSelector(FilterModel *model, QButtonGroup *group,
                                                               const QString &valueText, QObject *parent)
    : FilterSelector(group, parent, false)
    , m_filterModel(model)
    , m_button(new AUK_90008)
{
    m_button->setCheckable(true);
    m_button->setButtonLabel(tr("_LOCATION_NAME_FILTERBTN"));
    m_button->setButtonValue(valueText);
    if (m_group)
        m_group->addButton(m_button.data());
    connect(m_button.data(), &QAbstractButton::clicked, this, &PointsSettingsLocationSelector::activate);
}

// Both widgets are held through QPointer: one already destroyed by a Qt parent reads as null here,
// and deleting null does nothing.
PointsSettingsLocationSelector::~PointsSettingsLocationSelector()
{
    delete m_button.data();
    delete m_keypad.data();
}

QWidget *PointsSettingsLocationSelector::button()
{
    return m_button.data();
}

QWidget *PointsSettingsLocationSelector::filterEditor()
{
    if (m_keypad)
        return m_keypad.data();
    m_keypad = new AUK_90015;
    m_keypad->setObjectName(QStringLiteral("PointsSettingsLocationSelector::m_keypad"));
    m_keypad->setVisibleButtons(AUK_90015::LetterCount);
    m_keypad->setOkButtonVisible(false);
    m_keypad->setSpaceVisible(true);
    m_keypad->setReturnVisible(false);
    m_keypad->setShiftVisible(true);
    m_keypad->showAlphanumericKeypad();
    connect(m_keypad.data(), &AUK_90015::clicked, this, &PointsSettingsLocationSelector::updateLocation);
    connect(m_keypad.data(), &AUK_90015::del, this, &PointsSettingsLocationSelector::keypadDel);
    // A text may have been set before the keypad existed, when setDelKeysActive had nothing to act
    // on, so the delete keys take their first state from the button.
    setDelKeysActive(!m_button->buttonValue().isEmpty());
    return m_keypad.data();
}

// Neither pointText nor valueChanged is touched here, so showing a text does not count as typing
// it.
void PointsSettingsLocationSelector::setLocationText(const QString &text)
{
    m_button->setButtonValue(text);
    setDelKeysActive(!text.isEmpty());
}

void PointsSettingsLocationSelector::setDelKeysActive(bool active)
{
    if (!m_keypad)
        return;
    if (active) {
        m_keypad->activeAlphaDelButton();
        m_keypad->activeNumericDelButton();
    } else {
        m_keypad->greyOutAlphaDelButton();
        m_keypad->greyOutNumericDelButton();
    }
}

void PointsSettingsLocationSelector::updateLocation(const QString &typed)
{
    // The limit applies to the joined text, and a key that would pass it is dropped whole, without
    // a signal: 18 characters plus one are accepted, 19 plus one are not.
    const QString location = m_button->buttonValue() + typed;
    if (location.size() > MaximumLength)
        return;
    m_button->setButtonValue(location);
    m_filterModel->pointText = location;
    emit valueChanged(location.size());
    setDelKeysActive(true);
}

void PointsSettingsLocationSelector::keypadDel()
{
    // chopped() must not be given more than the text holds, so qMin lowers the count to 0 for an
    // empty text. "AB" becomes "A", then an empty text, which turns the delete keys off.
    const QString location = m_button->buttonValue().chopped(qMin(1, m_button->buttonValue().size()));
    m_button->setButtonValue(location);
    m_filterModel->pointText = location;
    emit valueChanged(location.size());
    if (location.isEmpty())
        setDelKeysActive(false);
}

void PointsSettingsLocationSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
}

void PointsSettingsLocationSelector::activate()
{
    m_button->setCurrentLook(true);
    m_button->setEnabled(true);
    activateButton(m_button.data());
}

void PointsSettingsLocationSelector::deactivate()
{
    m_button->setCurrentLook(false);
    deactivateButton(m_button.data());
}
