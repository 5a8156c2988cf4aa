/*
 * Judges a loop point by the three scan texts of its loop, which are read again only when the walk
 * reaches another panel or loop.
 */
#include "pointmodels/LoopPointRespFilter.h"

#include "core/BucketKeys.h"
#include "pointmodels/LoopScanKeys.h"

LoopPointRespFilter::LoopPointRespFilter(bool responding)
    : m_responding(responding)
{
}

bool LoopPointRespFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    if (switchTo(panel, *channel)) {
        m_bothResponses = responses(LoopScanKeys::Both);
        m_leftResponses = responses(LoopScanKeys::Left);
        m_rightResponses = responses(LoopScanKeys::Right);
    }
    const quint8 address = record->pointNumber;
    // The point number is the position in each text; one set flag is enough, so a device heard
    // only from the left end counts as responding.
    const bool answered = BucketValues::isFlagCharSet(m_bothResponses, address)
                          || BucketValues::isFlagCharSet(m_leftResponses, address)
                          || BucketValues::isFlagCharSet(m_rightResponses, address);
    // With m_responding false, a point passes when no scan has its flag set.
    return answered == m_responding;
}
