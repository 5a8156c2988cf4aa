/*
 * Offers the disable actions as rows and the direction as two buttons, and writes both choices to
 * the filter model. The rows and buttons are built once, but the buttons are set from the model
 * again at every filterEditor() call and every click on the filter button. The step counts as
 * chosen only when there is both an action and a direction, whichever of them the user picks last.
 */
#include "listscreens/DisableSelector.h"

#include "link/PointCommandCodes.h"
#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QCoreApplication>
#include <QListView>

namespace {

constexpr int Both = 3;

} // namespace

DisableSelector::DisableSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : ActionFilterSelector(model, group, parent)
{
    connect(m_filterButton.data(), &QAbstractButton::clicked, this, &DisableSelector::displayDisabledBox);
}

QWidget *DisableSelector::filterEditor()
{
    if (!m_filterEditor) {
        // The values start at 1 because both click slots take 0 for no action. QT_TR_NOOP only
        // marks the keys for translation; tr() looks them up in the loop.
        const ActionRow rows[] = {{QT_TR_NOOP("_DISABLE_ON_LISTITEM"), 1},
                                  {QT_TR_NOOP("_DISABLE_OFF_LISTITEM"), 2},
                                  {QT_TR_NOOP("_DISABLE_OFF_IF_CLEAR_LISTITEM"), 3}};
        for (const ActionRow &row : rows)
            appendAction(m_actions, tr(row.key), DisableActionRole, row.value);
        AUK_90048 *list = buildActionList(QStringLiteral("DisableSelector::m_filterEditor"), &m_actions);
        m_inputsBox = addDirectionButton(list, QCoreApplication::translate("AUK_90003", "_INPUTS_DOUBLEFILTER"), true);
        m_outputsBox =
            addDirectionButton(list, QCoreApplication::translate("AUK_90003", "_OUTPUTS_DOUBLEFILTER"), true);
        connect(m_inputsBox, &QAbstractButton::clicked, this, &DisableSelector::inputOutputCheck_clicked);
        connect(m_outputsBox, &QAbstractButton::clicked, this, &DisableSelector::inputOutputCheck_clicked);
        connect(list->listView(), &QAbstractItemView::clicked, this, &DisableSelector::itemClicked);
    }
    displayDisabledBox();
    return m_filterEditor.data();
}

int DisableSelector::selectedAction() const
{
    return selectedValue(DisableActionRole);
}

int DisableSelector::direction() const
{
    return m_model->direction;
}

void DisableSelector::displayDisabledBox()
{
    // The filter button can be clicked before the editor exists, when both pointers are still
    // null; filterEditor() calls this again once it has built them.
    if (!m_inputsBox || !m_outputsBox)
        return;
    const int direction = m_model->direction;
    // setChecked() does not emit clicked, so showing the model's direction does not run
    // inputOutputCheck_clicked() and write it back.
    m_inputsBox->setChecked(direction == PointCommandCodes::Inputs || direction == Both);
    m_outputsBox->setChecked(direction == PointCommandCodes::Outputs || direction == Both);
}

void DisableSelector::itemClicked(const QModelIndex &)
{
    const int action = selectedAction();
    if (action != 0) {
        m_filterButton->setButtonValue(selectedText());
        m_model->disableAction = action;
    }
    // An action without a direction is stored but reported as 0; the direction button clicked next
    // then reports the finished choice.
    emit valueChanged(action != 0 && m_model->direction != 0 ? 1 : 0);
}

void DisableSelector::inputOutputCheck_clicked(bool)
{
    const bool inputs = m_inputsBox->isChecked();
    const bool outputs = m_outputsBox->isChecked();
    // Stored even while no action is chosen, so that itemClicked() finds the direction when the
    // action follows.
    m_model->direction = inputs && outputs ? Both : inputs ? PointCommandCodes::Inputs : outputs ? PointCommandCodes::Outputs : 0;
    // With an action chosen, one direction gives 1 and both give 2; without an action the count is
    // 0 whatever the buttons show.
    int count = int(inputs) + int(outputs);
    if (selectedAction() == 0)
        count = 0;
    else
        m_filterButton->setButtonValue(selectedText());
    emit valueChanged(count);
}
