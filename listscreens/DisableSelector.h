#pragma once

#include "listscreens/ActionFilterSelector.h"

#include <QStandardItemModel>

// The action of a disable and enable screen (disable on, disable off,
// disable off if clear) and its direction, inputs, outputs or both, written
// to the screen's filter model.
class DisableSelector final : public ActionFilterSelector
{
    Q_OBJECT

public:
    // The item data role of a row's disablement action.
    static constexpr int DisableActionRole = 50;

    DisableSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;

    int selectedAction() const;
    // The direction the filter model holds.
    int direction() const;

public slots:
    void displayDisabledBox();
    void itemClicked(const QModelIndex &index);
    void inputOutputCheck_clicked(bool checked);

private:
    AUK_90003 *m_inputsBox = nullptr;
    AUK_90003 *m_outputsBox = nullptr;
    QStandardItemModel m_actions;
};
