#pragma once

#include "listscreens/ActionFilterSelector.h"

#include <QStandardItemModel>

// The force action of a force screen (force on, unforce, pulse 1 or 2,
// toggle) and its direction, inputs or outputs, written to the screen's
// filter model.
class ForceSelector final : public ActionFilterSelector
{
    Q_OBJECT

public:
    // The item data role of a row's force action.
    static constexpr int ForceActionRole = 49;

    ForceSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;

    int selectedAction() const;
    // 1 inputs, 2 outputs, 3 both checked, 0 before the editor exists.
    int direction() const;

signals:
    void directionChanged(bool actionAndDirectionChosen);

public slots:
    void itemClicked(const QModelIndex &index);
    void inputOutput_clicked(bool checked);

private:
    AUK_90003 *m_inputsButton = nullptr;
    AUK_90003 *m_outputsButton = nullptr;
    QStandardItemModel m_inputActions;
    QStandardItemModel m_outputActions;
};

// The task progress popup's title and completion text of a force type
// (0 unforce, 1 on, 2 off, 3 pulse 1, 4 pulse 2); empty for any other.
QString forceProgressTitle(int forceType);
QString forceCompletionText(int forceType);
