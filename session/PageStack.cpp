#include "session/PageStack.h"

#include "core/SC_LogBudget.h"
#include "core/SC_Timer.h"
#include "pointmodels/model.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "session/TouchGuard.h"
#include "widgets/Page.h"

#include <QDebug>

namespace {

constexpr char startScreenName[] = "AUK_30001";
constexpr char homeScreenName[] = "AUK_30002";
const QPoint popupPosition(0, 36);

} // namespace

PageStack::PageStack()
{
    setMinimumSize(640, 480);
    setMaximumSize(640, 480);
    setGeometry(0, 0, 640, 480);
}

QString PageStack::pageName(const QWidget *page)
{
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

Page *PageStack::top() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.last();
}

template <typename Change> void PageStack::rearrange(Change change)
{
    // Removed pages are deleted later: no page pushed meanwhile can take the
    // address of the one on top before.
    const Page *before = top();
    const int depth = m_pages.size();
    ++m_rearranging;
    change();
    if (--m_rearranging > 0 || (top() == before && m_pages.size() == depth))
        return;
    reportTop();
    if (top() == before)
        return;
    TouchGuard::instance()->topChanged();
    showHeldPage();
}

bool PageStack::push(Page *page)
{
    if (!page) {
        qWarning() << "PageStack::push"
                   << " No page to push";
        return false;
    }
    rearrange([this, page] { pushPage(page); });
    return true;
}

void PageStack::pushPage(Page *page)
{
    if (const Page *current = top(); current && m_pages.size() > 1) {
        // A page of the same kind carries on what the one it replaces was
        // doing; another kind (the silence key's popup) only covers it.
        if ((page->isPopup() && current->isPopup()) || (page->isSummaryPage() && current->isSummaryPage()))
            tidyTop(pageName(page) != pageName(current));
    }
    m_pages.append(page);
    page->setParent(this);
    if (page->isPopup())
        page->move(popupPosition);
    page->show();
    page->raise();
}

bool PageStack::pushFor(const QWidget *owner, Page *page)
{
    if (!page) {
        qWarning() << "PageStack::pushFor"
                   << " No page to push";
        return false;
    }
    // An owner that has left the stack asked from a page the operator has
    // gone from: its answer waits where every road comes back to.
    Page *place = placeOf(owner);
    rearrange([this, place, page] {
        if (isOnTop(place) || replacesPopupOver(place, page))
            pushPage(page);
        else
            hold(place, page);
    });
    return true;
}

bool PageStack::pushBehindFire(Page *page)
{
    if (page && isFireScreenInFront())
        return pushFor(nullptr, page);
    return push(page);
}

Page *PageStack::askingPage() const
{
    Page *page = top();
    if (page && page->isPopup())
        page = pageUnder(page);
    return page && m_pages.indexOf(page) > 0 ? page : nullptr;
}

bool PageStack::isOnTop(const QWidget *owner) const
{
    if (owner)
        return isTop(owner);
    // Where every road comes back to: the home screen, or the base page
    // while no home screen stands on it.
    return isTopPage(mainScreenName()) || m_pages.size() == 1;
}

bool PageStack::replacesPopupOver(const QWidget *owner, const Page *page) const
{
    // A popup pushed over a popup takes its place, so the owner is what the
    // operator sees next to it.
    const Page *current = top();
    if (!page->isPopup() || !current || !current->isPopup())
        return false;
    const Page *under = pageUnder(current);
    if (owner)
        return under == owner;
    return under && (pageName(under) == mainScreenName() || under == m_pages.first());
}

Page *PageStack::placeOf(const QWidget *owner) const
{
    if (!owner)
        return nullptr;
    for (Page *page : m_pages) {
        if (page == owner)
            return page;
    }
    for (const HeldPage &held : m_held) {
        if (held.page == owner)
            return held.page;
    }
    return nullptr;
}

void PageStack::hold(Page *owner, Page *page)
{
    page->setParent(this);
    page->hide();
    m_held.append(HeldPage{owner, page});
}

void PageStack::handOverHeldPages(const Page *leaving, int index)
{
    // The page that was under the one leaving; the base page is only shown
    // when everything else has gone, so its share waits for the home screen.
    Page *under = index > 1 ? m_pages.at(index - 1) : nullptr;
    for (HeldPage &held : m_held) {
        if (held.owner == leaving)
            held.owner = under;
    }
}

void PageStack::showHeldPage()
{
    for (int i = 0; i < m_held.size(); ++i) {
        const HeldPage held = m_held.at(i);
        if (!held.page) {
            m_held.removeAt(i--);
            continue;
        }
        if (isOnTop(held.owner)) {
            m_held.removeAt(i);
            // One at a time: a popup pushed over another replaces it, so the
            // next waits until the owner is on top again.
            push(held.page);
            return;
        }
    }
}

void PageStack::drawNow()
{
    repaint();
}

void PageStack::reportTop() const
{
    // What the user sees, for whoever reads the engine's log: two screens
    // swapping at a controller's whim are counted, and the log still ends on
    // the page on top.
    if (top())
        SC_LogBudget::writeLatest(QStringLiteral("PageStack"), topLine());
}

QString PageStack::topLine() const
{
    return QStringLiteral("PageStack: on top %1 of %2").arg(pageName(top())).arg(m_pages.size());
}

void PageStack::discard(Page *page)
{
    page->hide();
    page->disconnect();
    page->deleteLater();
}

void PageStack::removeAt(int index)
{
    Page *page = m_pages.takeAt(index);
    handOverHeldPages(page, index);
    discard(page);
}

void PageStack::removeTop()
{
    removeAt(m_pages.size() - 1);
}

void PageStack::tidyAt(int index, bool keepWork)
{
    Page *page = m_pages.at(index);
    if (!keepWork || !page->hasWorkInHand()) {
        removeAt(index);
        return;
    }
    // Its replies still reach it and its requests still go; what waits for
    // it goes on waiting for it. The page it stood on hands it on down as
    // it leaves, to the home screen at last.
    m_pages.removeAt(index);
    hold(index > 1 ? m_pages.at(index - 1) : nullptr, page);
}

void PageStack::tidyTop(bool keepWork)
{
    tidyAt(m_pages.size() - 1, keepWork);
}

bool PageStack::isFireActive()
{
    const SystemState *state = SystemState::existingInstance();
    return state && state->isFireActive();
}

void PageStack::raiseTop()
{
    if (Page *page = top())
        page->raise();
}

bool PageStack::pop(int minCount)
{
    bool popped = false;
    rearrange([this, minCount, &popped] { popped = popPage(minCount); });
    return popped;
}

bool PageStack::popPage(int minCount)
{
    const int keep = m_protectBasePage ? qMax(minCount, 1) : minCount;
    if (m_pages.isEmpty() || m_pages.size() <= keep)
        return false;
    removeTop();
    raiseTop();
    return true;
}

bool PageStack::pop()
{
    return pop(1);
}

bool PageStack::remove(Page *widget)
{
    for (int i = 0; i < m_held.size(); ++i) {
        if (widget && m_held.at(i).page == widget) {
            m_held.removeAt(i);
            discard(widget);
            return true;
        }
    }
    const int index = m_pages.indexOf(widget, 1);
    if (index < 1)
        return false;
    rearrange([this, index] { removeAt(index); });
    return true;
}

void PageStack::clear()
{
    // Nothing is left for held pages to come back to.
    for (const HeldPage &held : qAsConst(m_held)) {
        if (held.page)
            discard(held.page);
    }
    m_held.clear();
    rearrange([this] {
        while (m_pages.size() > 1) {
            removeTop();
            raiseTop();
        }
    });
}

void PageStack::popNonMatching(TESKEnumHolder::AccessLevelTESK accessLevel)
{
    rearrange([this, accessLevel] {
        while (m_pages.size() > 1 && top()->requiredAccessLevel() > accessLevel)
            removeTop();
        raiseTop();
    });
}

void PageStack::popNonMatching(const QString &screenName)
{
    // Asked for by a page that finishes its work (a reply, a confirmation):
    // a fire screen that came since, and what the operator put on it, stay
    // in front; only the pages between are tidied, so leaving the fire
    // screen comes back to the named page. A page gone already stands for
    // the home screen, where every road comes back to.
    int named = highestIndexOf(screenName);
    if (named < 0)
        named = qMax(highestIndexOf(mainScreenName()), 0);
    const int fire = m_pages.indexOf(m_fireScreen.data(), named + 1);
    const int above = fire > named ? fire : m_pages.size();
    // Pages under a fire screen were taken off the screen by the fire.
    const bool keepWork = fire > named;
    rearrange([this, named, above, keepWork] {
        for (int index = above - 1; index > named; --index)
            tidyAt(index, keepWork);
        raiseTop();
    });
}

int PageStack::highestIndexOf(const QString &className) const
{
    for (int index = m_pages.size() - 1; index >= 0; --index) {
        if (pageName(m_pages.at(index)) == className)
            return index;
    }
    return -1;
}

void PageStack::unwindTo(const QString &screenName)
{
    // The fire screen is to come over what is left.
    const bool keepWork = isFireActive() && m_fireScreenFactory;
    while (m_pages.size() > 1 && pageName(top()) != screenName)
        tidyTop(keepWork);
    raiseTop();
}

void PageStack::removeAbove(int accessLevel)
{
    for (int index = m_pages.size() - 1; index >= 1; --index) {
        if (m_pages.at(index)->requiredAccessLevel() > accessLevel)
            removeAt(index);
    }
    raiseTop();
}

void PageStack::permissionChanged(TESKEnumHolder::AccessLevelTESK accessLevel)
{
    int level = accessLevel;
    if (level == TESKEnumHolder::EN54_ACCESS_LEVELS) {
        qWarning() << "Trying to use EN54_ACCESS_LEVELS to change permission";
        level = TESKEnumHolder::EN54_NOT_LOGGED_IN;
    }
    const bool dropped = level < m_lastAccessLevel;
    m_lastAccessLevel = level;

    rearrange([this, accessLevel, level, dropped] {
        // While the controller starts up, its log-on popups stay; but no
        // screen of a user who has gone may stay behind.
        if (model::instance()->isMasterPanel()) {
            if (!dropped)
                return;
            removeAbove(level);
            if (m_pages.size() > 1)
                return;
        } else {
            popNonMatching(accessLevel);
            unwindTo(QString::fromLatin1(startScreenName));
        }

        if (m_pages.size() == 1 && level >= TESKEnumHolder::EN54_NOT_LOGGED_IN
            && level <= TESKEnumHolder::EN54_ENGINEER) {
            if (Page *home = createMainScreen(level, Security::instance()->userLevel()))
                push(home);
        }
        pushFireScreenDuringFire();
    });
}

void PageStack::pushFireScreenDuringFire()
{
    if (!isFireActive() || !m_fireScreenFactory)
        return;
    Page *fire = m_fireScreenFactory(Security::instance()->accessLevel(),
                                     SystemState::existingInstance()->isE30Connected());
    if (!push(fire))
        return;
    m_fireScreen = fire;
    // Painted now: a paint requested the usual way waits behind whatever
    // the event loop holds already, such as a synchronisation's pages.
    fire->repaint();
}

void PageStack::showMainScreen(bool isPanelRestart)
{
    rearrange([this] {
        if (m_pages.size() < 2) {
            const Security *security = Security::instance();
            if (Page *home = createMainScreen(security->accessLevel(), security->userLevel()))
                push(home);
        } else {
            unwindTo(mainScreenName());
        }
        pushFireScreenDuringFire();
    });

    if (isPanelRestart) {
        emit panelRestarted();
    } else if (model::instance()->isMasterPanel()) {
        if (Security::instance()->accessLevel() < TESKEnumHolder::EN54_LOGGED_IN)
            emit loginAtStartupMode();
        else
            emit alreadyLoggedInAtStartupMode();
    }
}

void PageStack::showMainScreen()
{
    showMainScreen(false);
}

bool PageStack::isTopPage(const QString &className) const
{
    return !m_pages.isEmpty() && pageName(top()) == className;
}

Page *PageStack::pageUnder(const QWidget *page) const
{
    for (int index = 1; page && index < m_pages.size(); ++index) {
        if (m_pages.at(index) == page)
            return m_pages.at(index - 1);
    }
    for (const HeldPage &held : m_held) {
        if (page && held.page == page)
            return held.owner;
    }
    return nullptr;
}

bool PageStack::isTop(const QWidget *widget) const
{
    return widget && !m_pages.isEmpty() && top() == widget;
}

bool PageStack::isFireScreenOnTop() const
{
    return isTop(m_fireScreen);
}

bool PageStack::holdsFireScreen() const
{
    return holds(m_fireScreen);
}

bool PageStack::isFireScreenInFront() const
{
    const Page *page = top();
    if (page && page->isPopup())
        page = pageUnder(page);
    return page && page == m_fireScreen;
}

bool PageStack::holds(const QWidget *widget) const
{
    for (const Page *page : m_pages) {
        if (widget && page == widget)
            return true;
    }
    return false;
}

bool PageStack::isHeld(const QWidget *page) const
{
    for (const HeldPage &held : m_held) {
        if (page && held.page == page)
            return true;
    }
    return false;
}

bool PageStack::containsPage(const QString &className) const
{
    for (const Page *page : m_pages) {
        if (pageName(page) == className)
            return true;
    }
    return false;
}

bool PageStack::isMainScreenOnTop(bool ignorePopup) const
{
    if (model::instance()->isMasterPanel())
        return true;
    if (m_pages.isEmpty())
        return false;
    const Page *page = top();
    if (ignorePopup && page->isPopup() && m_pages.size() > 1)
        page = m_pages.at(m_pages.size() - 2);
    return pageName(page) == mainScreenName();
}

QStringList PageStack::pageNames() const
{
    QStringList names;
    for (const Page *page : m_pages)
        names << pageName(page);
    return names;
}

Page *PageStack::createMainScreen(int accessLevel, int userLevel) const
{
    return m_homeScreenFactory ? m_homeScreenFactory(accessLevel, userLevel) : nullptr;
}

QString PageStack::mainScreenName()
{
    return QString::fromLatin1(homeScreenName);
}

void PageStack::setHomeScreenFactory(HomeScreenFactory factory)
{
    m_homeScreenFactory = std::move(factory);
}

void PageStack::setFireScreenFactory(FireScreenFactory factory)
{
    m_fireScreenFactory = std::move(factory);
}

void PageStack::preloadFireScreenWhenIdle(std::function<void()> preload)
{
    SC_Timer *idle = SC_Timer::create(this);
    idle->setSingleShot(true);
    connect(idle, &SC_Timer::timeout, this, [idle, preload = std::move(preload)] {
        idle->deleteLater();
        preload();
    });
    idle->start(0);
}
