#pragma once

#include "core/SC_Singleton.h"
#include "core/TESKEnumHolder.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class Page;

// The panel's 640 x 480 screen area, on which every screen and popup of the
// engine is stacked; the top page is the one shown. The first page pushed
// (the start screen) is the base and is never removed. Pages are known by
// their class name. A page leaving the stack is hidden, cut off from its
// connections and deleted by the event loop, so a page may remove itself
// from inside its own slot. A touch acts only on the page on top when it
// began, and a result comes over the page that asked for it, never over
// one the operator or a fire put on top since. A page with work in hand is
// never deleted when a fire or a popup of another kind takes it off the
// screen: it is held, alive, for the page it stood on, and comes back with
// its work when that page is on top again.
class PageStack final
    : public QWidget
    , public SC_Singleton<PageStack>
{
    Q_OBJECT

public:
    // Builds the home screen for an access level and user level, and the
    // fire screen for an access level and the E30 connection; the status
    // screens install them. Until then no home or fire screen is pushed.
    using HomeScreenFactory = std::function<Page *(int accessLevel, int userLevel)>;
    using FireScreenFactory = std::function<Page *(int accessLevel, bool e30Connected)>;
    bool push(Page *page);
    // Shows a page that answers what the owner asked for (a report's or a
    // request's result): over the owner at once while it is on top (or under
    // a popup the answer replaces), else
    // held, unseen, until it is on top again - a fire screen or a page the
    // operator opened since stays in front. An owner that leaves the stack
    // hands what it holds to the page under it (to the home screen when that
    // is the base page), and one gone already to the home screen. A held
    // owner keeps what it is given until it is back. Held pages come one at
    // a time, each once its owner is on top again.
    bool pushFor(const QWidget *owner, Page *page);
    // Shows a page that comes of itself, not for a page that asked (a
    // countdown the controller runs, a reply to a screen's request that the
    // operator has left): over the page on top, as push does, but never in
    // front of the fire screen; while that is in front the page waits,
    // unseen, for the home screen the fire's end brings.
    bool pushBehindFire(Page *page);
    // The page the operator works on now, to be named as the owner of an
    // answer that comes later: the page on top, or the page a popup on top
    // stands on (a popup that asks goes once it has asked); null, for the
    // home screen, when that is the base page.
    Page *askingPage() const;
    // Paints what the stack shows now, without letting pending events run:
    // a popup is seen before the work that follows holds the screen thread,
    // and no key, touch or packet is taken in the middle of that work.
    void drawNow();

    // The page the given one stands on, or the page a held one waits for;
    // null when it is neither stacked nor held, stands on the base page, or
    // waits for the home screen.
    Page *pageUnder(const QWidget *page) const;
    bool isTopPage(const QString &className) const;
    bool isTop(const QWidget *widget) const;
    // Anywhere on the stack, under other pages or not; a page held for its
    // owner is not on the stack yet.
    bool holds(const QWidget *widget) const;
    // Held, unseen, until its owner is on top again.
    bool isHeld(const QWidget *page) const;
    // On the stack or held: the page is still the stack's, and its work
    // goes on.
    bool keeps(const QWidget *page) const { return placeOf(page) != nullptr; }
    int heldCount() const { return m_held.size(); }
    bool containsPage(const QString &className) const;
    bool isMainScreenOnTop(bool ignorePopup) const;
    // The page the fire screen factory built last is on top.
    bool isFireScreenOnTop() const;
    // The same, or a popup on top stands on it.
    bool isFireScreenInFront() const;
    // The fire screen is anywhere on the stack.
    bool holdsFireScreen() const;
    int count() const { return m_pages.size(); }
    // Bottom first.
    QStringList pageNames() const;

    Page *createMainScreen(int accessLevel, int userLevel) const;
    static QString mainScreenName();
    void setHomeScreenFactory(HomeScreenFactory factory);
    void setFireScreenFactory(FireScreenFactory factory);
    // Runs once, when the event loop has nothing else to do: what a fire
    // screen reads when it is first built (its artwork) is read then, not
    // while a fire waits for the screen.
    void preloadFireScreenWhenIdle(std::function<void()> preload);

    static QString pageName(const QWidget *page);

public slots:
    bool pop(int minCount);
    bool pop();
    bool remove(Page *widget);
    void clear();
    void popNonMatching(TESKEnumHolder::AccessLevelTESK accessLevel);
    // Brings the named page (the highest of that name; the home screen, or
    // the base page, when none has it) on top again, unless a fire screen
    // stands over it: then only the pages under the fire screen go.
    void popNonMatching(const QString &screenName);
    void permissionChanged(TESKEnumHolder::AccessLevelTESK accessLevel);
    void showMainScreen(bool isPanelRestart);
    void showMainScreen();

signals:
    void alreadyLoggedInAtStartupMode();
    void loginAtStartupMode();
    void panelRestarted();

private:
    friend class SC_Singleton<PageStack>;

    PageStack();

    // A page held until its owner is on top; a null owner stands for the
    // home screen.
    struct HeldPage
    {
        QPointer<Page> owner;
        QPointer<Page> page;
    };

    Page *top() const;
    void pushPage(Page *page);
    bool popPage(int minCount);
    bool isOnTop(const QWidget *owner) const;
    // The page is a popup and the owner stands right under the popup on top,
    // which the page would replace.
    bool replacesPopupOver(const QWidget *owner, const Page *page) const;
    // The page itself, stacked or held; null for any other.
    Page *placeOf(const QWidget *owner) const;
    void hold(Page *owner, Page *page);
    void handOverHeldPages(const Page *leaving, int index);
    void showHeldPage();
    // The page leaves for good: hidden, cut off and deleted later.
    static void discard(Page *page);
    void removeAt(int index);
    void removeTop();
    // The stack's own tidying: when keepWork is set a page with work in
    // hand is held for the page it stood on; any other page is removed.
    void tidyAt(int index, bool keepWork);
    void tidyTop(bool keepWork);
    // A fire takes pages off the screen that the operator has not left:
    // what they have in hand is kept.
    static bool isFireActive();
    void reportTop() const;
    QString topLine() const;
    void raiseTop();
    void pushFireScreenDuringFire();
    // Every page over the highest of that name, fire screen or not; to the
    // base when none has it. Going home builds the fire screen again.
    void unwindTo(const QString &screenName);
    // -1 when no page has the name.
    int highestIndexOf(const QString &className) const;
    // Every page above the base that needs more than the level.
    void removeAbove(int accessLevel);
    // Pages removed and pushed in one go: nothing is drawn between them, so
    // only the page on top at the end is told, never one it covers at once
    // (the home screen under a fire screen built again). Every change of
    // the stack is one; when the last ends with another page on top, the
    // touch going on ends (unless one of its own events made the change)
    // and a page held for the new top comes over it.
    template <typename Change> void rearrange(Change change);

    QVector<Page *> m_pages;
    const bool m_protectBasePage = true;
    int m_lastAccessLevel = TESKEnumHolder::EN54_NOT_LOGGED_IN;
    HomeScreenFactory m_homeScreenFactory;
    FireScreenFactory m_fireScreenFactory;
    QPointer<Page> m_fireScreen;
    int m_rearranging = 0;
    QVector<HeldPage> m_held;
};
