#pragma once

class Page;
class QWidget;

// What a report save needs of the engine above it: a page stack to show its
// progress and result on, and the brand that signs its PDF files. The
// start-up installs the engine's; without one no save begins, as no popup
// could follow it.
class ReportEnvironment
{
public:
    virtual ~ReportEnvironment() = default;

    // Takes the page; false when it could not be shown (and it is gone).
    virtual bool push(Page *page) = 0;
    // Takes a result for the page that asked for it: shown over that page
    // once it is on top, never over one put in front of it since.
    virtual bool pushFor(const QWidget *owner, Page *page) = 0;
    // The page the given one stands on; null when it is not stacked or is
    // the first.
    virtual const QWidget *pageUnder(const QWidget *page) const = 0;
    // The page is on the stack, on top or under others, or held unseen
    // until the page it waits for is on top again.
    virtual bool keeps(const QWidget *page) const = 0;
    // 1 for the Saltmarsh brand.
    virtual int brand() const = 0;

    static ReportEnvironment *installed();
    // Not owned; null removes it.
    static void install(ReportEnvironment *environment);
};
