// The open Assistant conversation's messages, one message record a row (role "message"). A new
// list becomes single-row removals, insertions, moves and changes, never a reset, so rows whose
// message did not change are left alone.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

class OrvelleSupervisorMessages : public QAbstractListModel {
	Q_OBJECT
public:
	static constexpr int MessageRole = Qt::UserRole + 1;

	explicit OrvelleSupervisorMessages(QObject *parent = nullptr);

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = MessageRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// Makes the rows equal to list (records keyed by their unique "id").
	void replace(const QList<QVariant> &list);
	const QList<QVariant> &rows() const {
		return mRows;
	}

private:
	QList<QVariant> mRows;
};
