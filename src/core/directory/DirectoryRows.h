// What the LDAP server list and the CardDAV address-book list share: rows read from the running
// core in the core thread and shown in the UI thread in one reset, and a new QML handle of the
// row's mirror for role 0.
#pragma once

#include "model/core/CoreModel.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"
#include "tool/thread/Thread.h"

#include <QVariant>
#include <functional>
#include <kestrova/core.h>

namespace DirectoryRows {

// While both ends live: read(core) in the core thread, its mirrors as the list's rows after.
template <class List, class Mirror>
void reload(const QWeakPointer<SafeConnection<List, CoreModel>> &weak,
            std::function<QList<QSharedPointer<Mirror>>(kestrova::Core &)> read) {
	using Connection = SafeConnection<List, CoreModel>;
	Connection::toModel(weak, [weak, read = std::move(read)](CoreModel &driver) {
		Thread::mustBeInKestrovaThread(QString::fromUtf8(List::gClassName));
		const auto core = driver.getCore();
		if (!core) return;
		const QList<QSharedPointer<Mirror>> rows = read(*core);
		Connection::toCore(weak, [rows](List &list) {
			Thread::mustBeInMainThread(list.getClassName());
			list.template resetData<Mirror>(rows);
		});
	});
}

// Role 0 of a valid row: a new handle (owned by the QML engine) of its mirror.
template <class Gui, class Mirror> QVariant handleAt(const ListProxy &list, const QModelIndex &index, int role) {
	if (role != 0 || !index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= list.rowCount())
		return QVariant();
	const auto mirror = list.getAt<Mirror>(index.row());
	return mirror ? QVariant::fromValue(new Gui(mirror)) : QVariant();
}

} // namespace DirectoryRows
