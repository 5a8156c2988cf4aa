/*
 * Offers overwrite and merge as a single choice that is not announced but queried on demand
 * through isMergeSelected() and hasChoice().
 */
#include "listscreens/AutoConfigActionSelector.h"

namespace {

constexpr int ValueRole = 49;

} // namespace

AutoConfigActionSelector::AutoConfigActionSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : SingleChoiceSelector(model, group, tr("_CONFIGURE_ACTION_FILTERBTN"), ValueRole, parent)
{
}

QWidget *AutoConfigActionSelector::filterEditor()
{
    QWidget *editor = SingleChoiceSelector::filterEditor();
    editor->setObjectName(QStringLiteral("AutoConfigActionSelector::m_filterEditor"));
    return editor;
}

bool AutoConfigActionSelector::isMergeSelected() const
{
    // With no choice the fallback Overwrite (1) differs from Merge (2), so the answer is false.
    return chosenValue(Overwrite) == Merge;
}

bool AutoConfigActionSelector::hasChoice() const
{
    // 0 can stand for no choice because neither action uses it: Overwrite is 1 and Merge is 2.
    return chosenValue(0) != 0;
}

void AutoConfigActionSelector::addFirstRows()
{
    setRows({
        {tr("_OVERWRITE_CONFIGURATION_LISTITEM"), Overwrite, true},
        {tr("_MERGE_CONFIGURATION_LISTITEM"), Merge, true},
    });
}

// The choice is read when the scan starts; the filter model keeps nothing
// of it.
void AutoConfigActionSelector::write(int)
{
}
