/*
 * Lets the user pick a force action and a direction, and keeps both in the shared filter model.
 * filterEditor fills one row list for inputs and one for outputs and starts on inputs. A click on
 * a row stores the action and reports 1; a change of direction swaps the list, clears the stored
 * action and reports 0. Apart from the class, two functions look up the progress texts by force
 * type.
 */
#include "listscreens/ForceSelector.h"

#include "link/PointCommandCodes.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/ForcePointFilter.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QCoreApplication>
#include <QListView>

#include <iterator>

namespace {

struct ForceTexts
{
    const char *title;
    const char *completion;
};

// The position in the table is the force type, so the order is fixed. The entries are only marked
// for translation, under the QObject context, and the lookup has to use that same context.
constexpr ForceTexts TextsByForceType[] = {
    {QT_TRANSLATE_NOOP("QObject", "_UNFORCE_PROGRESS_POPUPTITLE"),
     QT_TRANSLATE_NOOP("QObject", "_UNFORCE_COMPLT_214_18_INFOTEXTSTYLE")},
    {QT_TRANSLATE_NOOP("QObject", "_FORCEON_PROGRESS_POPUPTITLE"),
     QT_TRANSLATE_NOOP("QObject", "_FORCEON_COMPLT_214_18_INFOTEXTSTYLE")},
    {QT_TRANSLATE_NOOP("QObject", "_FORCEOFF_PROGRESS_POPUPTITLE"),
     QT_TRANSLATE_NOOP("QObject", "_FORCEOFF_COMPLT_214_18_INFOTEXTSTYLE")},
    {QT_TRANSLATE_NOOP("QObject", "_FORCEP1_PROGRESS_POPUPTITLE"),
     QT_TRANSLATE_NOOP("QObject", "_FORCEP1_COMPLT_214_18_INFOTEXTSTYLE")},
    {QT_TRANSLATE_NOOP("QObject", "_FORCEP2_PROGRESS_POPUPTITLE"),
     QT_TRANSLATE_NOOP("QObject", "_FORCEP2_COMPLT_214_18_INFOTEXTSTYLE")},
};

const ForceTexts *textsOf(int forceType)
{
    // A type outside 0 to 4, such as -1 or 5, gives null, which the callers turn into an empty
    // string.
    if (forceType < 0 || forceType >= int(std::size(TextsByForceType)))
        return nullptr;
    return &TextsByForceType[forceType];
}

} // namespace

ForceSelector::ForceSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : ActionFilterSelector(model, group, parent)
{
    m_usesScrollButtons = true;
}

QWidget *ForceSelector::filterEditor()
{
    // Building again would append the rows to both lists a second time, so an existing editor is
    // returned as it is.
    if (m_filterEditor)
        return m_filterEditor.data();
    const ActionRow inputRows[] = {{QT_TR_NOOP("_FORCE_ON_LISTITEM"), ForcePointFilter::ForceOn},
                                   {QT_TR_NOOP("_UNFORCE_LISTITEM"), ForcePointFilter::Unforce},
                                   {QT_TR_NOOP("_FORCE_TOGGLE_LISTITEM"), ForcePointFilter::Toggle}};
    // The two pulse actions are offered for outputs only.
    const ActionRow outputRows[] = {{QT_TR_NOOP("_FORCE_ON_LISTITEM"), ForcePointFilter::ForceOn},
                                    {QT_TR_NOOP("_UNFORCE_LISTITEM"), ForcePointFilter::Unforce},
                                    {QT_TR_NOOP("_FORCE_PULSE_1_LISTITEM"), ForcePointFilter::FirstPulse},
                                    {QT_TR_NOOP("_FORCE_PULSE_2_LISTITEM"), ForcePointFilter::SecondPulse},
                                    {QT_TR_NOOP("_FORCE_TOGGLE_LISTITEM"), ForcePointFilter::Toggle}};
    for (const ActionRow &row : inputRows)
        appendAction(m_inputActions, tr(row.key), ForceActionRole, row.value);
    for (const ActionRow &row : outputRows)
        appendAction(m_outputActions, tr(row.key), ForceActionRole, row.value);

    AUK_90048 *list = buildActionList(QStringLiteral("ForceSelector::m_filterEditor"), &m_inputActions);
    m_inputsButton = addDirectionButton(list, QCoreApplication::translate("AUK_90003", "_INPUTS_DOUBLEFILTER"), false);
    m_outputsButton =
        addDirectionButton(list, QCoreApplication::translate("AUK_90003", "_OUTPUTS_DOUBLEFILTER"), false);
    connect(m_inputsButton, &QAbstractButton::clicked, this, &ForceSelector::inputOutput_clicked);
    connect(m_outputsButton, &QAbstractButton::clicked, this, &ForceSelector::inputOutput_clicked);
    m_inputsButton->setChecked(true);
    // setChecked emits no clicked signal, so inputOutput_clicked does not run here and the
    // starting direction has to be written by hand.
    m_model->direction = PointCommandCodes::Inputs;
    connect(list->listView(), &QAbstractItemView::clicked, this, &ForceSelector::itemClicked);
    return list;
}

int ForceSelector::selectedAction() const
{
    return selectedValue(ForceActionRole);
}

int ForceSelector::direction() const
{
    // The buttons are null until filterEditor has run, and the result is then 0.
    const bool inputs = m_inputsButton && m_inputsButton->isChecked();
    const bool outputs = m_outputsButton && m_outputsButton->isChecked();
    if (inputs && outputs)
        return 3;
    if (inputs)
        return PointCommandCodes::Inputs;
    return outputs ? PointCommandCodes::Outputs : 0;
}

void ForceSelector::itemClicked(const QModelIndex &)
{
    const int action = selectedAction();
    // An action of 0 counts as no choice.
    const bool chosen = action != 0;
    // A direction other than 0 also proves that the editor, and with it m_inputsButton, exists.
    if (chosen && direction() != 0) {
        m_filterButton->setButtonValue(selectedText());
        m_model->direction = m_inputsButton->isChecked() ? PointCommandCodes::Inputs : PointCommandCodes::Outputs;
        // The model is complete before valueChanged goes out, so a slot reading it finds this
        // action with its direction.
        m_model->forceAction = action;
    }
    emit valueChanged(chosen ? 1 : 0);
}

// A new direction forgets the action and empties the later filters: the
// points listed for the other direction must not leave with this one's
// command.
void ForceSelector::inputOutput_clicked(bool)
{
    const int chosen = m_inputsButton->isChecked() ? PointCommandCodes::Inputs : PointCommandCodes::Outputs;
    // Compares with the direction last stored, since the button is already checked when the click
    // arrives. Going from inputs to outputs enters this branch; clicking inputs again does not.
    if (chosen != m_model->direction) {
        m_model->direction = chosen;
        // Cleared before valueChanged(0), so receivers see the new direction without the old
        // action.
        m_model->forceAction = 0;
        m_filterEditor->installSelectorDelegate(chosen == PointCommandCodes::Inputs ? &m_inputActions : &m_outputActions);
        clearButton(m_filterButton.data(), false);
        emit valueChanged(0);
    } else {
        clearButton(m_filterButton.data(), false);
    }
    emit directionChanged(selectedAction() != 0 && direction() != 0);
}

QString forceProgressTitle(int forceType)
{
    // Type 3, for example, finds the _FORCEP1_PROGRESS_POPUPTITLE key, which is translated at the
    // time of the call.
    const ForceTexts *texts = textsOf(forceType);
    return texts ? QCoreApplication::translate("QObject", texts->title) : QString();
}

QString forceCompletionText(int forceType)
{
    const ForceTexts *texts = textsOf(forceType);
    return texts ? QCoreApplication::translate("QObject", texts->completion) : QString();
}
