#pragma once

#include "pointmodels/model.h"
#include "widgets/AUK_90001.h"
#include "widgets/AUK_90048.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/PanelIcon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QStandardItem>

// The parts the panel update and panel restart screens share: the service
// header icons, the host panel's title box, the link strip and the radio
// lists.
namespace ServiceScreenParts {

inline void setServiceIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80223_service_smll_blue.png"));
    page->setIconRedFlavour(panelIcon("AUK_80224_service_smll_red.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80225_service_smll_yellow.png"));
}

// "Host panel" and this panel's number, in the title box at the top left.
inline QLabel *addHostPanelLabel(QWidget *page)
{
    auto *label = new QLabel(page);
    label->setObjectName(QStringLiteral("panelIdLabel"));
    label->setGeometry(0, 41, 326, 64);
    label->setFont(FontRepository::instance()->bold18());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("background-image: url(../resources/Buttons/AUK_80226_counter_button_lrg_title_box.png);"));
    label->setText(QCoreApplication::translate("AUK_30051", "_HOST_PANEL_NUMBER_326_64_SUBTITLESTYLE")
                   + QLatin1Char(' ') + QString::number(model::instance()->localPanel()));
    return label;
}

// The strip that joins the active filter button to its list.
inline QWidget *addFilterLink(QWidget *page)
{
    auto *link = new QWidget(page);
    link->setObjectName(QStringLiteral("filterLink"));
    link->setGeometry(302, 120, 44, 41);
    link->setAutoFillBackground(true);
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, PaletteRepository::darkGrey());
    link->setPalette(palette);
    return link;
}

// A label of the page: its object name, place and font.
inline QLabel *addLabel(QWidget *page, const char *name, const QRect &place, const QFont &font)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

// A single-choice list with radio marks, rows 50 pixels high.
inline void setUpRadioList(AUK_90048 *list, QAbstractItemModel *model)
{
    list->setDelegateHeight(50);
    list->setDelegateCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80084_Radio_on.png")));
    list->setDelegateUncheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80083_Radio_off.png")));
    list->setFirstItemSelectAll(false);
    list->installSelectorDelegate(model);
    list->listView()->setSelectionMode(QAbstractItemView::SingleSelection);
}

// A row of a fixed list: the translated text and one value in its role.
inline QStandardItem *choiceItem(const char *context, const char *key, int role, const QVariant &value)
{
    auto *item = new QStandardItem(QCoreApplication::translate(context, key));
    item->setData(value, role);
    item->setEditable(false);
    return item;
}

} // namespace ServiceScreenParts
