/*
 * Offers either the screens or the open windows as rows of name-value maps. A mode change or a
 * screen being plugged in or out rebuilds all the rows at once through update().
 */
#include "ScreenList.h"

#include "tool/desktop/DesktopTools.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

DEFINE_ABSTRACT_OBJECT(ScreenList)

ScreenList::ScreenList(QObject *parent) : AbstractListProxy<QVariantMap>(parent) {
	connect(this, &ScreenList::modeChanged, this, &ScreenList::update);
	connect(qApp, &QGuiApplication::screenAdded, this, &ScreenList::update);
	connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenList::update);
}

ScreenList::Mode ScreenList::getMode() const {
	return mMode;
}

void ScreenList::setMode(Mode mode) {
	if (mMode == mode) return;
	mMode = mode;
	emit modeChanged();
}

void ScreenList::update() {
	QList<QVariantMap> rows;
	if (mMode == WINDOWS) {
		const QVariantList windows = DesktopTools::getWindows();
		qDebug().noquote() << log().arg("windows:") << windows;
		for (const QVariant &window : windows)
			rows.append(window.toMap());
	} else {
		// The index is the row count before the append, so two screens get 0 and 1, matching their
		// places in Qt's screen list.
		for (const QScreen *screen : QGuiApplication::screens())
			rows.append({{"name", screen->name()}, {"screenIndex", qlonglong(rows.size())}});
	}
	resetData(rows);
}

QVariant ScreenList::data(const QModelIndex &index, int role) const {
	// Each row is handed out whole, as one map under the display role.
	if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
	return mRows.at(index.row());
}
