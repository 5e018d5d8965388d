// A list model over a QList<T> with the single role 0 "$modelData", which QML delegates see as
// modelData. Every change is announced as one block (or one reset), never row by row.
#pragma once

#include "Proxy.h"

#include <QList>

template <class T> class AbstractListProxy : public Proxy {
public:
	using Proxy::Proxy;
	// The last reset lets attached views and proxies drop their rows before the list goes.
	~AbstractListProxy() override {
		AbstractListProxy::clearData();
	}

	// Rows have no children: a valid parent holds nothing.
	int rowCount(const QModelIndex &parent = QModelIndex()) const override {
		return parent.isValid() ? 0 : int(mRows.size());
	}

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override {
		if (!isValidRow(index) || role != 0) return QVariant();
		return QVariant::fromValue(mRows.at(index.row()));
	}

	QHash<int, QByteArray> roleNames() const override {
		return {{0, "$modelData"}};
	}

	bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override {
		if (row < 0 || count < 0 || row + count - 1 >= mRows.size()) return false;
		// Nothing to remove: beginRemoveRows cannot announce an empty range.
		if (count == 0) return true;
		beginRemoveRows(parent, row, row + count - 1);
		mRows.remove(row, count);
		endRemoveRows();
		return true;
	}

	void clearData() override {
		beginResetModel();
		mRows.clear();
		endResetModel();
	}

	virtual T getAt(const int &index) const {
		return index >= 0 && index < mRows.size() ? mRows.at(index) : T();
	}

	virtual void add(T item) {
		const int row = rowCount();
		beginInsertRows(QModelIndex(), row, row);
		mRows.append(std::move(item));
		endInsertRows();
	}

	virtual void add(QList<T> items) {
		if (items.isEmpty()) return;
		const int first = rowCount();
		beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
		mRows.append(std::move(items));
		endInsertRows();
	}

	virtual void prepend(T item) {
		beginInsertRows(QModelIndex(), 0, 0);
		mRows.prepend(std::move(item));
		endInsertRows();
	}

	virtual void prepend(QList<T> items) {
		if (items.isEmpty()) return;
		beginInsertRows(QModelIndex(), 0, int(items.size()) - 1);
		items.append(std::move(mRows));
		mRows = std::move(items);
		endInsertRows();
	}

	// Goes through removeRows, so an override there governs single removals too.
	virtual bool removeRow(int row, const QModelIndex &parent = QModelIndex()) {
		return removeRows(row, 1, parent);
	}

	virtual void resetData(QList<T> items) {
		beginResetModel();
		mRows = std::move(items);
		endResetModel();
	}

protected:
	bool isValidRow(const QModelIndex &index) const {
		return index.isValid() && index.row() < mRows.size();
	}

	QList<T> mRows;
};
