/*
 * Holds the message list as a Qt model and turns each new list into the smallest run of row
 * signals: first it removes the rows whose id is gone, then it walks the new list from the top,
 * inserting, moving or updating one row at a time.
 */
#include "OrvelleSupervisorMessages.h"

#include <QSet>

namespace {
QString idOf(const QVariant &record) {
	return record.toMap().value("id").toString();
}
} // namespace

OrvelleSupervisorMessages::OrvelleSupervisorMessages(QObject *parent) : QAbstractListModel(parent) {
}

int OrvelleSupervisorMessages::rowCount(const QModelIndex &parent) const {
	return parent.isValid() ? 0 : int(mRows.size());
}

QVariant OrvelleSupervisorMessages::data(const QModelIndex &index, int role) const {
	if (role != MessageRole || !index.isValid() || index.model() != this || index.row() >= mRows.size()) return {};
	return mRows.at(index.row());
}

QHash<int, QByteArray> OrvelleSupervisorMessages::roleNames() const {
	return {{MessageRole, "message"}};
}

// From rows A, B, C to the list C, A, D: B is removed, C moves from 1 to 0, A already stands at 1,
// and D is inserted at 2.
void OrvelleSupervisorMessages::replace(const QList<QVariant> &list) {
	QSet<QString> wanted;
	for (const QVariant &record : list)
		wanted.insert(idOf(record));
	// Going from the last row up keeps the numbers of the rows still to be checked valid.
	for (int row = int(mRows.size()) - 1; row >= 0; --row) {
		if (wanted.contains(idOf(mRows.at(row)))) continue;
		beginRemoveRows({}, row, row);
		mRows.removeAt(row);
		endRemoveRows();
	}
	// Rows above i are settled before i is looked at, so each row moves at most once and messages
	// that keep their order never move.
	for (int i = 0; i < list.size(); ++i) {
		const QString id = idOf(list.at(i));
		int found = -1;
		for (int j = i; j < mRows.size(); ++j)
			if (idOf(mRows.at(j)) == id) {
				found = j;
				break;
			}
		if (found < 0) {
			beginInsertRows({}, i, i);
			mRows.insert(i, list.at(i));
			endInsertRows();
			continue;
		}
		if (found != i) {
			beginMoveRows({}, found, found, {}, i);
			mRows.move(found, i);
			endMoveRows();
		}
		if (mRows.at(i) != list.at(i)) {
			mRows[i] = list.at(i);
			const QModelIndex changed = index(i);
			emit dataChanged(changed, changed, {MessageRole});
		}
	}
}
