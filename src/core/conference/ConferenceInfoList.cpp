/*
 * Feeds the meeting pages with rows gathered in the core thread and swapped in on the UI thread.
 * Received conference information, account changes and the past-meetings setting all end in
 * lUpdate, which runs rebuild. That method collects mirrors of the account's meetings, then
 * replaces mRows inside one model reset, while addConference appends a single meeting without that
 * cost. A null row stands for today, so code walking the rows has to accept null. The bridges need
 * a shared pointer to the list, which is why create calls setSelf after construction.
 */
#include "ConferenceInfoList.h"

#include "ConferenceInfoGui.h"
#include "core/account/AccountCore.h"
#include "core/host/CoreHost.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QLocale>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoList)

using CoreBridge = SafeConnection<ConferenceInfoList, CoreModel>;
using SettingsBridge = SafeConnection<ConferenceInfoList, SettingsModel>;

QSharedPointer<ConferenceInfoList> ConferenceInfoList::create() {
	// The last reference may be released outside the UI thread, whereas the destructor insists on
	// the main thread; the custom deleter replaces a direct delete for that reason.
	QSharedPointer<ConferenceInfoList> list(new ConferenceInfoList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

ConferenceInfoList::ConferenceInfoList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	// Shared pointers own the list. Without this mark the QML engine could take ownership of a
	// parentless object handed to it and delete it during garbage collection.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	connect(this, &ConferenceInfoList::lUpdate, this, &ConferenceInfoList::rebuild);
	if (CoreHost *app = CoreHost::get()) app->onCurrentDateChanged(this, [this] { refreshCurrentDate(); });
}

ConferenceInfoList::~ConferenceInfoList() {
	Thread::mustBeInMainThread(QStringLiteral("~") + gClassName);
	// Dropped in the body, while the list is still a complete object, rather than left to member
	// destruction.
	mCurrentAccountCore = nullptr;
	mCoreModelConnection = nullptr;
	mSettingsConnection = nullptr;
}

// Ends by requesting the first rebuild, even when no core model exists; rebuild then fails to post
// and lowers its updating flag again.
void ConferenceInfoList::setSelf(QSharedPointer<ConferenceInfoList> me) {
	const auto driver = CoreModel::getInstance();
	if (driver) {
		mCoreModelConnection = CoreBridge::create(me, driver);
		// A relay has two halves: the first function runs in the core thread and its return value
		// is handed to the second, which runs in the UI thread. Here only the event matters, so a
		// plain 0 travels between them.
		CoreBridge::relayToCore(
		    mCoreModelConnection, driver.get(), &CoreModel::conferenceInfoReceived,
		    [](const auto &, const std::shared_ptr<const kestrova::ConferenceInfo> &info) {
			    // Core thread: the list itself is not read here. The subject was typed by the organiser.
			    qInfo().noquote() << QStringLiteral("[%1]: conference info received, subject: %2")
			                             .arg(QLatin1String(gClassName),
			                                  LogText::length(
			                                      UtilsBase::coreStringToAppString(info ? info->getSubject() : "")));
			    return 0;
		    },
		    [](ConferenceInfoList *list, int) { emit list->lUpdate(); });
		CoreBridge::relayToCore(
		    mCoreModelConnection, driver.get(), &CoreModel::defaultAccountChanged,
		    [](const auto &, const std::shared_ptr<kestrova::Account> &account) {
			    // The mirror is created here because the account may only be read in the core
			    // thread. No default account gives a null mirror, which setCurrentAccount accepts.
			    return account ? AccountCore::create(account) : QSharedPointer<AccountCore>();
		    },
		    [](ConferenceInfoList *list, const QSharedPointer<AccountCore> &mirror) {
			    list->setCurrentAccount(mirror, true);
		    });
		// The queued call holds the bridge weakly, so a list closed before it runs is not kept
		// alive by it, and the call then does nothing.
		mCoreModelConnection->invokeToModel([weak = QWeakPointer<CoreBridge>(mCoreModelConnection)] {
			const auto strong = weak.toStrongRef();
			if (!strong) return;
			const auto account = strong->mModel->getCore()->getDefaultAccount();
			auto mirror = account ? AccountCore::create(account) : QSharedPointer<AccountCore>();
			// No update is requested: the lUpdate at the end of setSelf already covers the first
			// fill, and rebuild reads the default account itself instead of relying on this
			// mirror.
			strong->invokeToCore([strong, mirror] { strong->mCore->setCurrentAccount(mirror, false); });
		});
	}
	if (const auto settings = SettingsModel::getInstance()) {
		mSettingsConnection = SettingsBridge::create(me, settings);
		SettingsBridge::relayToCore(
		    mSettingsConnection, settings.get(), &SettingsModel::showPastMeetingsChanged, [](bool) { return 0; },
		    [](ConferenceInfoList *list, int) { emit list->lUpdate(); });
	}
	emit lUpdate();
}

void ConferenceInfoList::setCurrentAccount(QSharedPointer<AccountCore> account, bool update) {
	// The former mirror can outlive this list's reference to it. Left connected, it would go on
	// triggering rebuilds for an account that is no longer the default.
	if (mCurrentAccountCore) disconnect(mCurrentAccountCore.get(), nullptr, this, nullptr);
	mCurrentAccountCore = std::move(account);
	if (mCurrentAccountCore) {
		connect(mCurrentAccountCore.get(), &AccountCore::registrationStateChanged, this, [this] { emit lUpdate(); });
		connect(mCurrentAccountCore.get(), &AccountCore::conferenceInformationUpdated, this,
		        [this] { emit lUpdate(); });
	}
	if (update) emit lUpdate();
}

// Rebuild ----------------------------------------------------------------------------------------

void ConferenceInfoList::rebuild() {
	if (isUpdating()) {
		// Every request made during this rebuild waits for its end, and all of them make one more.
		connect(this, &ListProxy::isUpdatingChanged, this, [this] {
			// The signal fires on both edges of the flag; only the falling one means that the
			// running rebuild is over.
			if (isUpdating()) return;
			// Three requests during one rebuild leave three connections here. The first to run
			// removes them all, so a single lUpdate follows. The removal must come before the
			// emit, because lUpdate starts the next rebuild at once and raises the flag again.
			disconnect(this, &ListProxy::isUpdatingChanged, this, nullptr);
			emit lUpdate();
		});
		return;
	}
	// Raised before posting, so a request arriving while the core thread is still collecting takes
	// the waiting branch above.
	setIsUpdating(true);
	++mRebuildCount;
	const QWeakPointer<CoreBridge> weak = mCoreModelConnection;
	const bool posted = CoreBridge::toModel(weak, [weak](CoreModel &driver) {
		Thread::mustBeInKestrovaThread(QLatin1String(gClassName));
		const auto strong = weak.toStrongRef();
		if (!strong) return;
		const auto account = driver.getCore()->getDefaultAccount();
		// Without a registered account the row set stays empty, and the reset below then clears
		// the list, today's row included.
		const bool connected = account && account->getState() == kestrova::RegistrationState::Ok;
		strong->invokeToCore([strong, connected] { strong->mCore->setAccountConnected(connected); });
		QList<QSharedPointer<ConferenceInfoCore>> rows;
		if (connected) {
			// The null entry is today's row. It exists only while the account is registered.
			rows.append(nullptr);
			// A meeting that does not concern the identity comes back null and is left out;
			// appended, it would pass for a second today row.
			for (const auto &info : account->getConferenceInformationList())
				if (auto meeting = strong->mCore->build(info)) rows.append(meeting);
		}
		strong->invokeToCore([strong, rows] {
			ConferenceInfoList *list = strong->mCore;
			Thread::mustBeInMainThread(QLatin1String(gClassName));
			// Clearing and refilling happen between the two reset calls, so views drop their old
			// indexes and never read a half-filled list.
			list->beginResetModel();
			list->mRows.clear();
			for (const auto &row : rows) {
				list->connectItem(row);
				list->mRows.append(row);
			}
			// Needs the new rows in place, since it scans them for a meeting of today.
			list->updateHaveCurrentDate();
			list->endResetModel();
			// Comes last: lowering the flag can start a waiting rebuild immediately, which must
			// find this reset finished.
			list->setIsUpdating(false);
		});
	});
	// A list that cannot reach the core must not wait for ever.
	if (!posted) setIsUpdating(false);
}

int ConferenceInfoList::rebuildCount() const {
	return mRebuildCount;
}

bool ConferenceInfoList::isRebuilding() const {
	return isUpdating();
}

// Compares the identity address with the organizer first, then with the participants until one
// matches. Null means that the account has no identity, the information is missing, or neither
// side matches; callers skip the meeting in all three cases.
QSharedPointer<ConferenceInfoCore>
ConferenceInfoList::build(const std::shared_ptr<kestrova::ConferenceInfo> &conferenceInfo) {
	Thread::mustBeInKestrovaThread(log().arg("QSharedPointer<ConferenceInfoCore> ConferenceInfoList::build(const "
	                                         "std::shared_ptr<kestrova::ConferenceInfo> &)"));
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto identity = account ? account->getParams()->getIdentityAddress() : nullptr;
	if (!identity || !conferenceInfo) return nullptr;
	bool concerned = false;
	if (const auto organizer = conferenceInfo->getOrganizer()) concerned = organizer->weakEqual(identity);
	for (const auto &participant : conferenceInfo->getParticipantInfos()) {
		if (concerned) break;
		const auto address = participant ? participant->getAddress() : nullptr;
		concerned = address && identity->weakEqual(address);
	}
	return concerned ? ConferenceInfoCore::create(conferenceInfo) : nullptr;
}

// Must be called once per mirror: a second call would double the reactions to its signals. Today's
// null row has nothing to connect.
void ConferenceInfoList::connectItem(QSharedPointer<ConferenceInfoCore> confInfoCore) {
	if (!confInfoCore) return;
	connect(confInfoCore.get(), &ConferenceInfoCore::removed, this, [this](ConferenceInfoCore *meeting) {
		remove(static_cast<QObject *>(meeting));
		updateHaveCurrentDate();
	});
	// The lambda keeps a raw pointer because it is stored in the meeting's own connection; a
	// shared pointer there would keep the meeting alive through itself.
	auto *raw = confInfoCore.get();
	connect(raw, &ConferenceInfoCore::dataSaved, this, [this, raw] {
		int row = -1;
		const auto listed = get(raw, &row).objectCast<ConferenceInfoCore>();
		// A mirror replaced by a rebuild can live on in a QML handle and still report a save. It
		// has no row any more, so nothing is refreshed. The row is looked up now because its
		// position may have changed since connecting.
		if (!listed) return;
		updateHaveCurrentDate();
		emit confInfoUpdated(listed);
		emit dataChanged(index(row, 0), index(row, 0));
	});
}

// Split across threads: the information is read and its mirror built here in the core thread, then
// the duplicate check and the insertion run in the UI thread. Cancelled meetings are not added.
void ConferenceInfoList::addConference(const std::shared_ptr<kestrova::ConferenceInfo> &confInfo) {
	if (!confInfo) return;
	const auto uri = confInfo->getUri();
	// The rows are the UI thread's: their URIs are read there and the check repeated.
	if (confInfo->getState() == kestrova::ConferenceInfo::State::Cancelled) return;
	auto meeting = build(confInfo);
	if (!meeting || !mCoreModelConnection) return;
	mCoreModelConnection->invokeToCore([this, meeting, uri] {
		for (const auto &row : getSharedList<ConferenceInfoCore>()) {
			const auto listed = row ? ToolModel::interpretUrl(row->getUri()) : nullptr;
			// Addresses are compared rather than texts. A meeting without a URI matches no row and
			// is therefore added.
			if (listed && uri && uri->weakEqual(listed)) return;
		}
		connectItem(meeting);
		add(meeting);
		updateHaveCurrentDate();
		emit confInfoInserted(meeting);
	});
}

// Current date -----------------------------------------------------------------------------------

bool ConferenceInfoList::startsToday(const QSharedPointer<ConferenceInfoCore> &meeting) {
	// The day is taken in local time: a start at 23:30 UTC on 4 May is 01:30 on 5 May at UTC+2, so
	// there it counts for the 5th.
	return meeting && meeting->getDateTimeSystem().toLocalTime().date() == QDate::currentDate();
}

void ConferenceInfoList::updateHaveCurrentDate() {
	bool have = false;
	for (const auto &meeting : getSharedList<ConferenceInfoCore>())
		have = have || startsToday(meeting);
	// Runs after each insertion, removal, save or date change, so it stays silent unless the
	// answer really differs.
	if (have == mHaveCurrentDate) return;
	mHaveCurrentDate = have;
	emit haveCurrentDateChanged();
}

bool ConferenceInfoList::haveCurrentDate() const {
	return mHaveCurrentDate;
}

void ConferenceInfoList::setAccountConnected(bool connected) {
	if (connected == mAccountConnected) return;
	mAccountConnected = connected;
	emit accountConnectedChanged(connected);
}

bool ConferenceInfoList::getAccountConnected() const {
	return mAccountConnected;
}

// After midnight both the flag and the labels of today's row are out of date. Meeting rows are not
// signalled here; the loop stops at the first null row, as a rebuild inserts just one.
void ConferenceInfoList::refreshCurrentDate() {
	updateHaveCurrentDate();
	const auto rows = getSharedList<QObject>();
	for (int row = 0; row < rows.size(); ++row) {
		if (rows.at(row)) continue;
		emit dataChanged(index(row, 0), index(row, 0));
		return;
	}
}

int ConferenceInfoList::getCurrentDateIndex() {
	const auto rows = getSharedList<ConferenceInfoCore>();
	for (int row = 0; row < rows.size(); ++row) {
		// With a meeting today its row is the target; otherwise the null row is. Neither exists
		// when the account is not registered, which gives -1.
		if (mHaveCurrentDate ? startsToday(rows.at(row)) : !mRows.at(row)) return row;
	}
	return -1;
}

QSharedPointer<ConferenceInfoCore> ConferenceInfoList::getCurrentDateConfInfo(bool enableCancelledConference) {
	// The flag also counts cancelled meetings, so it can be true while the result is still null:
	// that happens when today's only meeting is cancelled and the caller did not ask for cancelled
	// ones.
	if (!mHaveCurrentDate) return nullptr;
	for (const auto &meeting : getSharedList<ConferenceInfoCore>()) {
		if (!startsToday(meeting)) continue;
		if (!enableCancelledConference &&
		    meeting->getConferenceInfoState() == KestrovaEnums::ConferenceInfoState::Cancelled)
			continue;
		return meeting;
	}
	return nullptr;
}

// Roles ------------------------------------------------------------------------------------------

QHash<int, QByteArray> ConferenceInfoList::roleNames() const {
	// The numbers are those data() tests, so both must change together. Role 0 is also
	// Qt::DisplayRole, so data() called without a role returns the handle.
	return {{0, "$modelData"}, {1, "$sectionMonth"}, {2, "$sectionWeek"}};
}

QString ConferenceInfoList::weekLabel(const QDate &date) {
	const QDate monthStart(date.year(), date.month(), 1);
	const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
	// Steps back to Monday but not past the 1st. For Wednesday 1 January 2025, Monday is 30
	// December, so the label starts at 1 January.
	const QDate first = qMax(date.addDays(-(date.dayOfWeek() - 1)), monthStart);
	// Counts from first, not from date, to reach Sunday: from Wednesday the 1st it adds 6 - 2 = 4
	// days, giving "1-5 Jan". For Friday 31 January 2025 the week starts on the 27th and its
	// Sunday, 2 February, is cut back to the 31st: "27-31 Jan".
	const QDate last = qMin(first.addDays(6 - (first.dayOfWeek() - 1)), monthEnd);
	const QLocale locale;
	return QStringLiteral("%1-%2 %3")
	    .arg(locale.toString(first.day()), locale.toString(last.day()), locale.toString(first, QStringLiteral("MMM")));
}

QVariant ConferenceInfoList::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || index.row() < 0 || role < 0 || role > 2) return QVariant();
	const auto meeting = mRows.at(index.row()).objectCast<ConferenceInfoCore>();
	// The current-date row's handle has no meeting.
	if (role == 0) return QVariant::fromValue(new ConferenceInfoGui(meeting));
	// Today's row has no start of its own and borrows the current time, so its labels follow the
	// clock each time they are read.
	const QDateTime reference = meeting ? meeting->getDateTimeSystem().toLocalTime() : QDateTime::currentDateTime();
	if (role == 2) return weekLabel(reference.date());
	if (!meeting) return UtilsBase::toDateMonthString(reference);
	// The year is shown only when it differs from the current one: a December meeting read the
	// following January carries its year, one from the same January does not.
	return reference.date().year() == QDate::currentDate().year() ? UtilsBase::toDateMonthString(reference)
	                                                              : UtilsBase::toDateMonthAndYearString(reference);
}
