// The CardDAV address books of the telephony core, one CarddavCore per friend list of the CardDAV
// type in the core's order. Reloaded on lUpdate and when the core reports a removed friend list.
// UI thread.
#pragma once

#include "CarddavCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

class CoreModel;

class CarddavList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<CarddavList> create();
	explicit CarddavList(QObject *parent = nullptr);
	~CarddavList() override;

	void setSelf(QSharedPointer<CarddavList> me);

	// Role 0: a new CarddavGui of the row, owned by the QML engine.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// Removes every address book from the core and empties the list.
	void removeAllEntries();

signals:
	void lUpdate();

private:
	using DriverConnection = SafeConnection<CarddavList, CoreModel>;
	QSharedPointer<DriverConnection> mConnection;
	QMetaObject::Connection mRemovedConnection;
	DECLARE_ABSTRACT_OBJECT
};
