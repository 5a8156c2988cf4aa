#pragma once

#include "listscreens/FilterSelector.h"

#include <QPointer>
#include <QString>

class AUK_90003;
class FilterModel;
class QStandardItemModel;

// What the force and the disable action selectors share: a single-choice
// list of actions under a header of two direction buttons, the chosen
// action's text on the filter button, which the screens put on their left
// key.
class ActionFilterSelector : public FilterSelector
{
    Q_OBJECT

public:
    ActionFilterSelector(FilterModel *model, QButtonGroup *group, QObject *parent);
    ~ActionFilterSelector() override;

    QWidget *button() override;
    // The value text the filter button shows; empty when it shows none.
    QString selectedActionText() const;

public slots:
    void reset(bool disableFilterButton) override;
    void activate() override;
    void deactivate() override;

protected:
    struct ActionRow
    {
        const char *key;
        int value;
    };

    // The list editor named as the screens find it, showing the model.
    AUK_90048 *buildActionList(const QString &name, QStandardItemModel *actions);
    // A direction button in the list's header: a radio button, or a check
    // box when the directions combine.
    AUK_90003 *addDirectionButton(AUK_90048 *list, const QString &text, bool checkBox);
    // The role's value of the first selected row; 0 without a selection.
    int selectedValue(int role) const;
    // The display text of the first selected row; empty without one.
    QString selectedText() const;
    static void appendAction(QStandardItemModel &actions, const QString &text, int role, int value);

    FilterModel *m_model;
    QPointer<AUK_90008> m_filterButton;
};
