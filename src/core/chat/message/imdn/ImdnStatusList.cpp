/*
 * Keeps the reports as plain values that are replaced as a whole, never edited row by row.
 */
#include "ImdnStatusList.h"

#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ImdnStatusList)

QSharedPointer<ImdnStatusList> ImdnStatusList::create() {
	return ThreadHandoff::shareInThreadOf(new ImdnStatusList(), QCoreApplication::instance());
}

ImdnStatusList::ImdnStatusList() {
	// Shared pointers hold the list, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QList<ImdnStatus> ImdnStatusList::getImdnStatusList() const {
	return mRows;
}

void ImdnStatusList::setImdnStatusList(QList<ImdnStatus> statuses) {
	resetData(std::move(statuses));
}
