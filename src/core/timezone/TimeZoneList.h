// Every time zone of the platform that belongs to a territory, sorted by whole hours of standard
// offset, then by country name. The rows are built on the global thread pool and arrive in one
// model reset; until then the list is empty.
#pragma once

#include "TimeZoneModel.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"

#include <QSharedPointer>

class TimeZoneList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<TimeZoneList> create();
	explicit TimeZoneList(QObject *parent = nullptr);
	~TimeZoneList() override;

	QHash<int, QByteArray> roleNames() const override;
	// Role 1: the row's TimeZoneModel*; any other role: its display text.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// The row of zone; else the first row of its territory (any, for a zone without one) with its
	// standard offset now; else 0.
	int get(const QTimeZone &zone) const;

	// The display text of a row: "(GMT+05:30) India " or, with a comment, "... India  - comment".
	static QString label(const TimeZoneModel &model);
	// The rows' order: whole hours of standard offset, then country name by code units.
	static bool lessThan(const TimeZoneModel &a, const TimeZoneModel &b);
	// Every zone with a territory, in that order; the work of the pool thread.
	static QList<QSharedPointer<TimeZoneModel>> buildRows();

private:
	DECLARE_ABSTRACT_OBJECT
};
