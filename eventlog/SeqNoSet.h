#pragma once

#include "eventlog/EventData.h"

#include <array>
#include <cstdint>
#include <optional>

namespace EventLog {

// A set of event numbers held as words of bits, so that a walk over the
// numbers passes a word that holds none of those it looks for at once: a
// full log's eviction looks for its oldest row among 65536 numbers for
// every event.
class SeqNoSet final
{
public:
    void insert(SeqNum_t seqNo)
    {
        std::uint64_t &word = m_words[seqNo / WordBits];
        const std::uint64_t bit = bitOf(seqNo);
        m_size += (word & bit) == 0 ? 1 : 0;
        word |= bit;
    }
    void erase(SeqNum_t seqNo)
    {
        std::uint64_t &word = m_words[seqNo / WordBits];
        const std::uint64_t bit = bitOf(seqNo);
        m_size -= (word & bit) != 0 ? 1 : 0;
        word &= ~bit;
    }
    bool contains(SeqNum_t seqNo) const { return (m_words[seqNo / WordBits] & bitOf(seqNo)) != 0; }
    void clear()
    {
        m_words.fill(0);
        m_size = 0;
    }
    int size() const { return m_size; }
    // How many numbers this set and 'other' both hold.
    int countCommon(const SeqNoSet &other) const
    {
        int common = 0;
        for (std::size_t i = 0; i < Words; ++i)
            common += __builtin_popcountll(m_words[i] & other.m_words[i]);
        return common;
    }

    // Hands 'take' the numbers of this set that 'except' does not hold, from
    // 'from' up through 65535 and then from 0 up to it, until 'take'
    // returns false.
    template <typename Take> void walkFrom(SeqNum_t from, const SeqNoSet &except, Take take) const
    {
        const std::size_t first = from / WordBits;
        // The first word is walked twice: its numbers from 'from' up, and
        // after the wrap those below 'from'.
        const std::uint64_t upper = ~std::uint64_t(0) << (from % WordBits);
        for (std::size_t step = 0; step <= Words; ++step) {
            const std::size_t index = (first + step) % Words;
            std::uint64_t word = m_words[index] & ~except.m_words[index];
            if (step == 0)
                word &= upper;
            else if (step == Words)
                word &= ~upper;
            while (word != 0) {
                const int bit = __builtin_ctzll(word);
                word &= word - 1;
                if (!take(SeqNum_t(index * WordBits + std::size_t(bit))))
                    return;
            }
        }
    }

    // The 'count'-th (from 1) number of this set that 'except' does not
    // hold, counting back from 'end', not included, through the wrap; none
    // when it holds fewer.
    std::optional<SeqNum_t> countBack(SeqNum_t end, const SeqNoSet &except, int count) const
    {
        const std::uint32_t top = end == 0 ? Numbers : end;
        const std::size_t first = (top - 1) / WordBits;
        // The first word is walked twice: its numbers below 'end', and
        // after the wrap those from 'end' up.
        const std::uint32_t high = top - std::uint32_t(first * WordBits);
        const std::uint64_t lower = high == WordBits ? ~std::uint64_t(0) : (std::uint64_t(1) << high) - 1;
        int left = count;
        for (std::size_t step = 0; step <= Words; ++step) {
            const std::size_t index = (first + Words - step) % Words;
            std::uint64_t word = m_words[index] & ~except.m_words[index];
            if (step == 0)
                word &= lower;
            else if (step == Words)
                word &= ~lower;
            const int here = __builtin_popcountll(word);
            if (here < left) {
                left -= here;
                continue;
            }
            for (;; --left) {
                const int bit = int(WordBits) - 1 - __builtin_clzll(word);
                if (left == 1)
                    return SeqNum_t(index * WordBits + std::size_t(bit));
                word &= ~(std::uint64_t(1) << bit);
            }
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint32_t Numbers = 65536;
    static constexpr std::size_t WordBits = 64;
    static constexpr std::size_t Words = Numbers / WordBits;

    static std::uint64_t bitOf(SeqNum_t seqNo) { return std::uint64_t(1) << (seqNo % WordBits); }

    std::array<std::uint64_t, Words> m_words{};
    int m_size = 0;
};

} // namespace EventLog
