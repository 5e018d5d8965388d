// Counted list model: the row count QML binds to, and the operations every list offers.
#pragma once

#include <QAbstractListModel>

class Proxy : public QAbstractListModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int length READ getCount NOTIFY countChanged)
public:
	explicit Proxy(QObject *parent = nullptr);

	Q_INVOKABLE virtual int getCount() const;
	// Lists of objects give these a meaning; here they do nothing.
	Q_INVOKABLE virtual bool remove(QObject *itemToRemove);
	Q_INVOKABLE virtual void clearData();

signals:
	// Follows every rowsInserted, rowsRemoved and modelReset of the list.
	void countChanged();

protected:
	void connectNotify(const QMetaMethod &signal) override;
};
