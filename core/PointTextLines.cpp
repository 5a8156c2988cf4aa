/*
 * Writes and reads point texts as lines, leaving the format of a line to PointTextLineCodec. A run
 * is expanded into one entry per point, while a container hands over entries it already holds.
 * Reading goes line by line into the container, and a damaged line costs only itself.
 */
#include "core/PointTextLines.h"

#include "core/PointTextLineCodec.h"

#include <QDebug>

namespace {

constexpr int LastPoint = 255;

void writeLine(QTextStream &stream, const PointTextEntry &entry)
{
    stream << PointTextLineCodec::encode(entry) << '\n';
}

} // namespace

QTextStream &operator<<(QTextStream &stream, const PanelPointNamesRecord &run)
{
    PointTextEntry entry;
    entry.channel = ChannelAddress(run.channelByte0, run.channelByte1);
    for (int i = 0; i < run.pointCount; ++i) {
        // The sum is an int, so 256 is caught below before the cast to quint8 could turn it into
        // 0. With firstPoint 250 and pointCount 10, the loop stops at i = 6 and reports 4 points
        // left out.
        const int point = run.firstPoint + i;
        if (point > LastPoint) {
            qWarning() << "operator<<(PanelPointNamesRecord)"
                       << " points past" << LastPoint << "left out:" << run.pointCount - i;
            break;
        }
        entry.point = quint8(point);
        // value() gives two empty texts where the run holds none for this point.
        const QPair<QString, QString> texts = run.texts.value(i);
        entry.firstText = texts.first;
        entry.secondText = texts.second;
        writeLine(stream, entry);
    }
    return stream;
}

QTextStream &operator<<(QTextStream &stream, const PanelPointStringsContainer &texts)
{
    for (const PointTextEntry &entry : texts.entries())
        writeLine(stream, entry);
    return stream;
}

QTextStream &operator>>(QTextStream &stream, PanelPointStringsContainer &texts)
{
    int damaged = 0;
    QString line;
    PointTextEntry entry;
    while (stream.readLineInto(&line)) {
        if (PointTextLineCodec::decode(line, entry))
            texts.add(entry);
        else
            ++damaged;
    }
    if (damaged > 0)
        qWarning() << "operator>>(PanelPointStringsContainer)"
                   << " damaged lines skipped:" << damaged;
    return stream;
}
