#pragma once

#include <QBitArray>
#include <QString>

#include <optional>

// A list of numbers as commands take it: "1-5,9", each a number or a range
// of them, or "none"; a bit per number below size. Empty for text that is
// not such a list or names a number at or above size.
std::optional<QBitArray> parseAddressList(const QString &text, int size);
