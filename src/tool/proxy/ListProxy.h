// List model of UI-thread objects held by shared pointers: QML sees each row's object as
// modelData. Subclasses keep their rows as QSharedPointer<QObject> and work with their own
// types through the member templates; every cast goes through the meta-object and gives null
// for an object of another type.
#pragma once

#include "AbstractListProxy.h"

#include <QDebug>
#include <QSharedPointer>

class ListProxy : public AbstractListProxy<QSharedPointer<QObject>> {
	Q_OBJECT
public:
	using Base = AbstractListProxy<QSharedPointer<QObject>>;
	using Base::add;
	using Base::getAt;
	using Base::prepend;
	using Base::resetData;

	explicit ListProxy(QObject *parent = nullptr);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	bool remove(QObject *item) override;

	virtual void resetData();
	virtual bool remove(QSharedPointer<QObject> item);

	// The first row holding item; index receives its row, or -1.
	QSharedPointer<QObject> get(QObject *item, int *index = nullptr) const;

	template <class T> QSharedPointer<T> getAt(const int &index) const {
		return getAt(index).template objectCast<T>();
	}

	// One entry per row, null where the row is not a T.
	template <class T> QList<QSharedPointer<T>> getSharedList() const {
		QList<QSharedPointer<T>> result;
		result.reserve(mRows.size());
		for (const auto &row : mRows)
			result.append(row.template objectCast<T>());
		return result;
	}

	template <class T> void resetData(const QList<QSharedPointer<T>> &items) {
		beginResetModel();
		mRows.clear();
		appendAll(items);
		endResetModel();
	}

	template <class T> void add(const QSharedPointer<T> &item) {
		Base::add(qSharedPointerCast<QObject>(item));
	}

	// The former last row is refreshed together with the new ones.
	template <class T> void add(const QList<QSharedPointer<T>> &items) {
		if (items.isEmpty()) return;
		const int first = rowCount();
		const int last = first + int(items.size()) - 1;
		beginInsertRows(QModelIndex(), first, last);
		appendAll(items);
		endInsertRows();
		emit dataChanged(index(qMax(first - 1, 0)), index(last));
	}

	template <class T> void prepend(const QSharedPointer<T> &item) {
		Base::prepend(qSharedPointerCast<QObject>(item));
	}

	// oldItem must not be null. Row count unchanged: only dataChanged for the replaced row.
	template <class T> void replace(QSharedPointer<T> oldItem, QSharedPointer<T> newItem) {
		const char *className = oldItem->metaObject()->className();
		qInfo().noquote() << "Replacing " << className << " : " << oldItem << " by " << newItem;
		for (int row = 0; row < mRows.size(); ++row) {
			if (mRows.at(row).get() != oldItem.get()) continue;
			mRows[row] = qSharedPointerCast<QObject>(std::move(newItem));
			const QModelIndex changed = index(row);
			emit dataChanged(changed, changed);
			return;
		}
		qWarning().noquote() << "Unable to replace " << className << " : " << oldItem << " not found in list";
	}

signals:
	void isUpdatingChanged();

protected:
	bool isUpdating() const;
	// For subclasses that reload asynchronously; announces real changes only.
	void setIsUpdating(bool updating);

private:
	template <class T> void appendAll(const QList<QSharedPointer<T>> &items) {
		mRows.reserve(mRows.size() + items.size());
		for (const auto &item : items)
			mRows.append(qSharedPointerCast<QObject>(item));
	}

	bool mIsUpdating = false;
};
