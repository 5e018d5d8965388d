// The LDAP servers of the telephony core, one LdapCore per server in the core's order. The list
// is rebuilt from the core on each lUpdate and only then. UI thread.
#pragma once

#include "LdapCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

class CoreModel;

class LdapList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// Joined to the driver and loading itself once.
	static QSharedPointer<LdapList> create();
	explicit LdapList(QObject *parent = nullptr);
	~LdapList() override;

	void setSelf(QSharedPointer<LdapList> me);

	// Role 0: a new LdapGui of the row, owned by the QML engine.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// Removes every server from the core and empties the list.
	void removeAllEntries();
	// Removes that row's server from the core and the row from the list.
	void remove(const int &index);
	using ListProxy::remove;

	// Core thread.
	static QSharedPointer<LdapCore> createLdapCore(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory);

signals:
	void lUpdate();

private:
	using DriverConnection = SafeConnection<LdapList, CoreModel>;

	QSharedPointer<DriverConnection> mConnection;
	DECLARE_ABSTRACT_OBJECT
};
