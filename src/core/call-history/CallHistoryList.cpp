#include "CallHistoryList.h"

#include "CallHistoryCore.h"
#include "CallHistoryGui.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QQmlEngine>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CallHistoryList)

namespace {
std::shared_ptr<const kestrova::Address> identityOf(const std::shared_ptr<kestrova::Account> &account) {
	const auto params = account ? account->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

// One name per party, core thread: a party without a contact is shown beside the name the latest
// of its calls that carried one gave, so that a call back to the bare address (taken from an
// entry, or typed) is listed with the name the party gave. Only a name that reads as no other
// address: the entry is the address reached.
QHash<QString, QString> partyNames(const std::list<std::shared_ptr<kestrova::CallLog>> &logs) {
	QHash<QString, QString> names;
	QHash<QString, time_t> namedAt;
	for (const auto &log : logs) {
		const auto remote = log ? log->getRemoteAddress() : nullptr;
		if (!remote || log->wasConference() || remote->getDisplayName().empty()) continue;
		if (ToolModel::isOwnContact(ToolModel::findFriendByAddress(remote))) continue; // the contact names it
		const QString uri = UtilsBase::coreStringToAppString(remote->asStringUriOnly());
		const auto found = namedAt.constFind(uri);
		if (found != namedAt.constEnd() && *found >= log->getStartDate()) continue; // newest first
		namedAt.insert(uri, log->getStartDate());
		names.insert(uri, ToolModel::getClaimedName(remote));
	}
	return names;
}
} // namespace

QSharedPointer<CallHistoryList> CallHistoryList::create() {
	QSharedPointer<CallHistoryList> list(new CallHistoryList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

CallHistoryList::CallHistoryList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

CallHistoryList::~CallHistoryList() {
	Thread::mustBeInMainThread("~CallHistoryList");
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void CallHistoryList::setSelf(const QSharedPointer<CallHistoryList> &me) {
	const auto model = CoreModel::getInstance();
	if (!model) return;
	mModelConnection = SafeConnection<CallHistoryList, CoreModel>::create(me, model);
	const QWeakPointer<SafeConnection<CallHistoryList, CoreModel>> bridge = mModelConnection;

	connect(
	    this, &CallHistoryList::lUpdate, this,
	    [this, bridge](bool signalReset) {
		    if (signalReset) emit listAboutToBeReset();
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    connection->invokeToModel([connection] {
			    const auto core = connection->mModel->getCore();
			    const auto account = core ? core->getDefaultAccount() : nullptr;
			    QList<QSharedPointer<CallHistoryCore>> entries;
			    const auto logs = account ? account->getCallLogs() : std::list<std::shared_ptr<kestrova::CallLog>>();
			    // The core's order: the view shows it as it is, without a sort.
			    for (const auto &log : logs) {
				    const auto entry = CallHistoryCore::create(log);
				    connect(entry.get(), &CallHistoryCore::removed, connection->mCore,
				            [list = connection->mCore, raw = entry.get()] { list->remove(raw); });
				    entries.append(entry);
			    }
			    const auto names = partyNames(logs);
			    connection->invokeToCore([connection, entries, names] {
				    for (const auto &entry : entries)
					    if (!entry->isConference() && names.contains(entry->getRemoteAddress()))
						    entry->setOutsideName(names.value(entry->getRemoteAddress()));
				    connection->mCore->resetData<CallHistoryCore>(entries);
			    });
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    model.get(), &CoreModel::defaultAccountChanged, this,
	    [bridge] {
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore([connection] { emit connection->mCore->lUpdate(true); });
	    },
	    Qt::DirectConnection);
	connect(
	    model.get(), &CoreModel::callLogUpdated, this,
	    [this, bridge](const std::shared_ptr<kestrova::Core> &core, const std::shared_ptr<kestrova::CallLog> &callLog) {
		    const auto identity = identityOf(core ? core->getDefaultAccount() : nullptr);
		    if (!identity || !callLog || !identity->weakEqual(callLog->getLocalAddress())) {
			    qInfo().noquote() << log().arg("call log does not refer to current account, return");
			    return;
		    }
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore([connection] { emit connection->mCore->lUpdate(false); });
	    },
	    Qt::DirectConnection);
	connect(
	    this, &CallHistoryList::lRemoveEntriesForAddress, this,
	    [bridge](QString address) {
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    connection->invokeToModel([connection, address] {
			    const auto core = connection->mModel->getCore();
			    const auto account = core ? core->getDefaultAccount() : nullptr;
			    const auto remote = ToolModel::interpretUrl(address);
			    const auto local = identityOf(account);
			    if (!account || !remote || !local) return;
			    for (const auto &log : core->getCallHistory(remote, local))
				    core->removeCallLog(log);
			    // A reload read before these removals may still replace the rows, with the
			    // removed entries back as new objects: the list is read again after them.
			    connection->invokeToCore([connection] { emit connection->mCore->lUpdate(false); });
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    this, &CallHistoryList::lRemoveAllEntries, this,
	    [bridge] {
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    connection->invokeToModel([connection] {
			    const auto core = connection->mModel->getCore();
			    if (const auto account = core ? core->getDefaultAccount() : nullptr) account->clearCallLogs();
		    });
	    },
	    Qt::DirectConnection);
	emit lUpdate(true);
}

void CallHistoryList::removeAllEntries() {
	beginResetModel();
	const auto entries = getSharedList<CallHistoryCore>();
	for (auto it = entries.crbegin(); it != entries.crend(); ++it)
		(*it)->remove();
	mRows.clear();
	endResetModel();
	emit lRemoveAllEntries();
}

void CallHistoryList::removeEntriesWithFilter(const QString &address) {
	// Only the party's own entries: a substring would reach other parties ("sip:bob@example.com"
	// lies inside "sip:bob@example.com.au"), and an empty text would reach every entry.
	if (address.isEmpty()) return;
	const auto entries = getSharedList<CallHistoryCore>();
	for (auto it = entries.crbegin(); it != entries.crend(); ++it)
		if ((*it)->getRemoteAddress() == address) (*it)->remove();
	emit lRemoveEntriesForAddress(address);
}

QVariant CallHistoryList::data(const QModelIndex &index, int role) const {
	const int row = index.row();
	if (!index.isValid() || row < 0 || row >= rowCount() || role != Qt::DisplayRole) return {};
	return QVariant::fromValue(new CallHistoryGui(getAt<CallHistoryCore>(row)));
}
