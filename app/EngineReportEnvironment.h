#pragma once

#include "reports/ReportEnvironment.h"

// The engine as a report save sees it: the page stack and the brand of the
// system state.
class EngineReportEnvironment final : public ReportEnvironment
{
public:
    bool push(Page *page) override;
    bool pushFor(const QWidget *owner, Page *page) override;
    const QWidget *pageUnder(const QWidget *page) const override;
    bool keeps(const QWidget *page) const override;
    int brand() const override;
};
