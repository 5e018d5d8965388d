/*
 * Turns the core's CardDAV friend lists into rows: lUpdate or a removed friend list starts a
 * reload, which reads the core in its own thread and then resets the rows in the UI thread.
 * Instances come from create(), because setSelf() needs the list's shared pointer to join it to
 * the driver before it emits the first lUpdate. Removal runs the other way, from the rows to each
 * mirror's remove().
 */
#include "CarddavList.h"

#include "CarddavGui.h"
#include "DirectoryRows.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CarddavList)

QSharedPointer<CarddavList> CarddavList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new CarddavList(), QCoreApplication::instance());
	list->setSelf(list);
	return list;
}

CarddavList::CarddavList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

CarddavList::~CarddavList() {
	Thread::mustBeInMainThread("~" + getClassName());
	// Sender and context of this connection are both the driver, so the end of the list would not
	// cut it by itself.
	disconnect(mRemovedConnection);
	mConnection.reset();
}

void CarddavList::setSelf(QSharedPointer<CarddavList> me) {
	const auto driver = CoreModel::getInstance();
	if (driver) {
		mConnection = DriverConnection::create(me, driver);
		const QWeakPointer<DriverConnection> weak = mConnection;
		const auto reload = [weak] {
			DirectoryRows::reload<CarddavList, CarddavCore>(weak, [](kestrova::Core &core) {
				QList<QSharedPointer<CarddavCore>> books;
				for (const auto &list : core.getFriendsLists())
					if (list->getType() == kestrova::FriendList::Type::CardDAV) books.append(CarddavCore::create(list));
				return books;
			});
		};
		// Runs in the thread that emits: the UI thread, or the core thread for a removed list.
		connect(this, &CarddavList::lUpdate, driver.get(), reload, Qt::DirectConnection);
		mRemovedConnection = connect(
		    driver.get(), &CoreModel::friendListRemoved, driver.get(),
		    [reload] {
			    Thread::mustBeInKestrovaThread(QString::fromUtf8(gClassName) + " friendListRemoved");
			    reload();
		    },
		    Qt::DirectConnection);
	}
	// Emitted without a driver too; nothing is connected here then, and the list stays empty.
	emit lUpdate();
}

QVariant CarddavList::data(const QModelIndex &index, int role) const {
	return DirectoryRows::handleAt<CarddavGui, CarddavCore>(*this, index, role);
}

void CarddavList::removeAllEntries() {
	beginResetModel();
	// Each mirror is asked to remove its book before clear() drops the list's hold on it.
	for (int row = int(mRows.size()) - 1; row >= 0; --row)
		if (const auto book = getAt<CarddavCore>(row)) book->remove();
	mRows.clear();
	endResetModel();
}
