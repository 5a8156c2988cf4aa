/*
 * Walks the points of a panel range and passes each to the subclass's visit(). The range is worked
 * out once, in the constructor, so a later change of the panel number does not move it. run()
 * needs a filter set beforehand but does not apply it: visit() gets every point and has
 * chainAccepts() for the test.
 */
#include "core/SimpleFacade.h"

#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"

#include <QDebug>

namespace {

constexpr TC::panel_t FirstNetworkPanel = 1;
constexpr TC::panel_t LastPanel = TC::cPanelCount - 1;

// Marks a walk of the shared iterator as running for as long as it lives.
class WalkGuard final
{
public:
    WalkGuard()
        : m_first(!s_walking)
    {
        if (m_first)
            s_walking = true;
        else
            qWarning() << "SimpleFacade::run"
                       << " refused: another walk of the points is running";
    }
    ~WalkGuard()
    {
        // A refused guard leaves the flag alone; clearing it would let another walk start while
        // the first still runs.
        if (m_first)
            s_walking = false;
    }
    WalkGuard(const WalkGuard &) = delete;
    WalkGuard &operator=(const WalkGuard &) = delete;

    bool isFirst() const { return m_first; }

private:
    static bool s_walking;
    const bool m_first;
};

bool WalkGuard::s_walking = false;

} // namespace

SimpleFacade::SimpleFacade(TC::panel_t panel)
{
    panelRange(panel, m_firstPanel, m_lastPanel);
}

void SimpleFacade::panelRange(TC::panel_t panel, TC::panel_t &first, TC::panel_t &last)
{
    first = 0;
    last = 0;
    if (TeskGlobalConfig::instance()->getPanelNumber() == 0)
        return;
    // A number such as 120 matches neither branch and keeps the range 0 to 0, so panel 0 is
    // walked.
    if (TC::isTablePanel(panel)) {
        first = panel;
        last = panel;
    } else if (panel == TC::cAllPanels) {
        first = FirstNetworkPanel;
        last = LastPanel;
    }
}

SimpleFacade::~SimpleFacade() = default;

void SimpleFacade::run()
{
    if (hasNoFilter())
        return;
    const WalkGuard guard;
    if (!guard.isFirst())
        return;
    PointCoreConfiguration *configuration = PointCoreConfiguration::instance();
    for (int panel = m_firstPanel; panel <= m_lastPanel; ++panel) {
        PointCoreIterator *iterator = configuration->pointIterator(TC::panel_t(panel));
        while (iterator->next()) {
            // visit() gets a pointer to this local copy, so it must not keep the address after it
            // returns.
            const ChannelAddress channel = iterator->currentChannelKey();
            visit(TC::panel_t(panel), &channel, iterator->currentRecord());
        }
    }
}

void SimpleFacade::setFilter(const QSharedPointer<SimplePointFilter> &head)
{
    m_filter = head;
}

bool SimpleFacade::hasNoFilter() const
{
    return m_filter.isNull();
}
