#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QVariantList>

#include <optional>

// The engine's simulator window as a hand reaches it: its hand interface on
// the session bus, beside the front-panel service of the engine's port.
class WindowHand final
{
public:
    explicit WindowHand(quint16 port);

    // Each gives the answer, or nothing when the window did not answer;
    // failure() then says why.
    std::optional<bool> pressKey(const QString &key);
    std::optional<bool> touch(int x, int y);
    // How many buttons show the text; negative when the one that does is
    // greyed, and so was not touched.
    std::optional<int> touchText(const QString &text);
    // A finger left down at a point, on the button that shows the text or
    // on a key of the front, until release; whether one is down.
    std::optional<bool> press(int x, int y);
    std::optional<int> pressText(const QString &text);
    std::optional<bool> pressKeyDown(const QString &key);
    std::optional<bool> release();
    std::optional<bool> fingerDown();
    std::optional<bool> turnKeySwitch(bool on);
    std::optional<bool> plugStick(bool in);
    std::optional<QByteArray> picture();

    QString failure() const { return m_failure; }

private:
    std::optional<QVariant> call(const QString &method, const QVariantList &arguments = {});

    QString m_service;
    QDBusConnection m_bus;
    QString m_failure;
};
