/*
 * Builds the list of time zones for a form, sorted by standard offset and then country, without
 * blocking the thread that opens it. The constructor starts the work in the thread pool; the
 * finished rows are moved to the application's thread and put into the list there. Until then the
 * list is empty, so lookups and views must cope with having no rows.
 */
#include "TimeZoneList.h"

#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

DEFINE_ABSTRACT_OBJECT(TimeZoneList)

QSharedPointer<TimeZoneList> TimeZoneList::create() {
	// The last reference may be dropped in any thread, while the destructor insists on the main
	// one; hence this deleter in place of a plain delete.
	QSharedPointer<TimeZoneList> list(new TimeZoneList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	return list;
}

TimeZoneList::TimeZoneList(QObject *parent) : ListProxy(parent) {
	// The shared pointer owns the list, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// The task holds only a guarded pointer, read in the list's thread: a list destroyed first
	// (a form opened and closed at once) is never reached, and its rows go with the closure.
	const QPointer<TimeZoneList> self(this);
	// The result is posted to the application object, not to the list, which may already be gone.
	QCoreApplication *app = QCoreApplication::instance();
	QThread *home = app ? app->thread() : thread();
	const QPointer<QObject> receiver(app);
	QThreadPool::globalInstance()->start([self, home, receiver] {
		auto rows = buildRows();
		// Rows live where they are read.
		for (const auto &row : rows)
			row->moveToThread(home);
		// Rows are moved before this point because Qt lets an object be pushed only from the
		// thread it currently lives in, here the pool's.
		if (!receiver) return;
		ThreadHandoff::post(receiver.data(), [self, rows] {
			if (!self) return;
			self->resetData<TimeZoneModel>(rows);
		});
	});
}

TimeZoneList::~TimeZoneList() {
	Thread::mustBeInMainThread(QStringLiteral("~") + gClassName);
}

QList<QSharedPointer<TimeZoneModel>> TimeZoneList::buildRows() {
	QElapsedTimer timer;
	timer.start();
	QList<QSharedPointer<TimeZoneModel>> rows;
	for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
		QSharedPointer<TimeZoneModel> model(new TimeZoneModel(QTimeZone(id)));
		// Zones without a territory carry the default territory's name.
		if (model->getTimeZone().territory() == QLocale::AnyTerritory ||
		    model->getCountryName().toUpper() == QLatin1String("DEFAULT"))
			continue;
		rows.append(model);
	}
	// Sorted before posting, so the cost stays in the pool and row numbers are final once the list
	// is filled.
	std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return lessThan(*a, *b); });
	qDebug().noquote() << QStringLiteral("[%1]: %2")
	                          .arg(QLatin1String(gClassName),
	                               QStringLiteral("Sorting %1 TZ : %2ms").arg(rows.size()).arg(timer.elapsed()));
	return rows;
}

// Zones with equal standard hours are ordered by country name.
bool TimeZoneList::lessThan(const TimeZoneModel &a, const TimeZoneModel &b) {
	const int hoursA = a.getStandardHours();
	const int hoursB = b.getStandardHours();
	if (hoursA != hoursB) return hoursA < hoursB;
	return a.getCountryName() < b.getCountryName();
}

QString TimeZoneList::label(const TimeZoneModel &model) {
	const QString comment = model.getTimeZone().comment();
	// The three texts go into one arg() call, so a percent sign inside a name is not taken for a
	// placeholder.
	return QStringLiteral("%1 %2 %3")
	    .arg(TimeZoneModel::offsetLabel(model.getStandardTimeOffset()), model.getCountryName(),
	         comment.isEmpty() ? QString() : QStringLiteral(" - ") + comment);
}

QHash<int, QByteArray> TimeZoneList::roleNames() const {
	return {{0, "$modelData"}, {1, "$timeZoneModel"}};
}

QVariant TimeZoneList::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || index.row() < 0) return QVariant();
	auto *model = qobject_cast<TimeZoneModel *>(mRows.at(index.row()).get());
	if (!model) return QVariant();
	// Role 1 gives the model object; any other role gives the label.
	if (role == 1) return QVariant::fromValue(model);
	return label(*model);
}

// Looks for the zone itself first, then for the first row with the same standard offset and
// territory. A zone without a territory is matched by offset alone. The answer is also 0 when
// nothing matches or the list is still empty, so 0 does not prove a match.
int TimeZoneList::get(const QTimeZone &zone) const {
	const auto models = getSharedList<TimeZoneModel>();
	for (int row = 0; row < models.size(); ++row)
		if (models.at(row) && models.at(row)->getTimeZone() == zone) return row;
	// One instant serves all comparisons, since a zone's standard offset can differ between dates.
	const QDateTime now = QDateTime::currentDateTime();
	const int offset = zone.standardTimeOffset(now);
	const auto territory = zone.territory();
	for (int row = 0; row < models.size(); ++row) {
		const auto &model = models.at(row);
		if (!model) continue;
		const QTimeZone candidate = model->getTimeZone();
		if (territory != QLocale::AnyTerritory && territory != candidate.territory()) continue;
		if (candidate.standardTimeOffset(now) == offset) return row;
	}
	return 0;
}
