#pragma once

#include "core/DOMXMLParser.h"
#include "listscreens/AUK_10017.h"

#include <QMap>
#include <QProcess>
#include <QStringList>

class MenuFilterSelector;

// Takes a prepared engine configuration from the USB stick: a project, one
// of its panels and one of the panel's engine nodes are chosen, the node's
// "teskconfig.xml" is read once, checked and summed up, and once the
// user confirms the address, the archives and image that travel with it
// are looked for, the engine's own copy is replaced and the update program
// (a setting, none by default) is run with them.
class AUK_30093 final : public AUK_10017
{
    Q_OBJECT

public:
    static constexpr qint64 MaxConfigurationSize = 10240;
    static constexpr qint64 MaxQuiescentImageSize = 512000;

    explicit AUK_30093(QWidget *parent = nullptr);
    ~AUK_30093() override;

    // The program run with the update's arguments; empty (the default):
    // none, the confirmed update only returns to the main screen.
    static void setUpdateProgram(const QString &program);
    // The folder of the engine's own copy of its configuration, below the
    // data directory unless set; nothing outside it is written.
    static QString hostRoot();
    static void setHostRoot(const QString &folder);

    bool isConfigurationValid() const { return m_configurationValid; }
    const QMap<QString, QString> &configurationValues() const { return m_configurationValues; }
    // The address, the zone-map archive or "999", the quiescent image or
    // "999", and the language archive when one is configured.
    QStringList updateArguments() const;
    QProcess *updateProcess() const { return m_updateProcess; }

public slots:
    void startUpdate();
    void updateLozengeBar(int count);
    void languageFilesChanged(int exitCode);
    void projectSelected(int count);
    void panelSelected(int count);
    void updateTESK();
    void updateStarted();
    void showError(QProcess::ProcessError error);

private:
    bool loadNodeConfiguration();
    void validateUpdateDescription(const QMap<QString, QString> &description);
    void fillSummaryCounters();
    // The first failed check's service message kind, 0 when all pass.
    int failedFileCheck() const;
    bool writeHostCopy() const;
    QString nodeFile() const;
    QString zoneMapArchive() const;
    QString quiescentImage() const;
    QString languageArchive() const;

    MenuFilterSelector *m_projectSelector;
    MenuFilterSelector *m_panelSelector;
    MenuFilterSelector *m_nodeSelector;
    DOMXMLParser m_parser;
    QMap<QString, QString> m_configurationValues;
    // The node's file as read and checked: what is confirmed and copied.
    QByteArray m_configurationBytes;
    QProcess *m_updateProcess;
    bool m_configurationValid = false;
    bool m_languageFilesChanged = false;
};
