/*
 * Shows the core's LDAP directories as rows, read in the core thread and replaced in one reset in
 * the UI thread. Only lUpdate reloads them, so the removing methods edit mRows themselves besides
 * asking the mirrors to remove their servers. Instances come from create(), because setSelf()
 * needs the list's shared pointer to join it to the driver before it emits the first lUpdate.
 */
#include "LdapList.h"

#include "DirectoryRows.h"
#include "LdapGui.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(LdapList)

QSharedPointer<LdapList> LdapList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new LdapList(), QCoreApplication::instance());
	list->setSelf(list);
	return list;
}

LdapList::LdapList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

LdapList::~LdapList() {
	Thread::mustBeInMainThread("~" + getClassName());
	mConnection.reset();
}

void LdapList::setSelf(QSharedPointer<LdapList> me) {
	const auto driver = CoreModel::getInstance();
	if (driver) {
		mConnection = DriverConnection::create(me, driver);
		const QWeakPointer<DriverConnection> weak = mConnection;
		connect(
		    this, &LdapList::lUpdate, driver.get(),
		    [weak] {
			    // This reader runs in the core thread, as LdapCore::create() requires, whichever
			    // thread emitted lUpdate. Directories of other types get no row.
			    DirectoryRows::reload<LdapList, LdapCore>(weak, [](kestrova::Core &core) {
				    QList<QSharedPointer<LdapCore>> servers;
				    for (const auto &directory : core.getRemoteContactDirectories())
					    if (directory->getType() == kestrova::RemoteContactDirectory::Type::Ldap)
						    servers.append(createLdapCore(directory));
				    return servers;
			    });
		    },
		    Qt::DirectConnection);
	}
	emit lUpdate();
}

QSharedPointer<LdapCore> LdapList::createLdapCore(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory) {
	return LdapCore::create(directory);
}

QVariant LdapList::data(const QModelIndex &index, int role) const {
	return DirectoryRows::handleAt<LdapGui, LdapCore>(*this, index, role);
}

void LdapList::removeAllEntries() {
	beginResetModel();
	// Each mirror is asked to remove its server before clear() drops the list's hold on it.
	for (int row = int(mRows.size()) - 1; row >= 0; --row)
		if (const auto server = getAt<LdapCore>(row)) server->remove();
	mRows.clear();
	endResetModel();
}

void LdapList::remove(const int &index) {
	const auto server = getAt<LdapCore>(index);
	// Without a mirror at that index nothing is removed and no view is told of a change.
	if (!server) return;
	beginRemoveRows(QModelIndex(), index, index);
	// The local `server` still holds the mirror once the row is gone, so it can be asked to remove
	// its server.
	mRows.removeAt(index);
	server->remove();
	endRemoveRows();
}
