/*
 * Holds the values of one meeting for the UI and carries them to and from its ConferenceInfoModel.
 * The model's values are read and written in the core thread, so the two sides exchange copies
 * over a bridge: CoreBridge while there is no model, ModelBridge once there is one. save() writes
 * a snapshot into the model, as an update or a creation, and undo() fills a snapshot from the
 * model and applies it through reset(). Start, end and duration stay in step by rules that run on
 * their change signals.
 */
#include "ConferenceInfoCore.h"

#include "ConferenceIcs.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/desktop/DesktopOpener.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/conference.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoCore)

namespace {
// QT_TRANSLATE_NOOP below repeats this name as a literal, because Qt's extraction tool reads the
// source text and cannot follow a constant. Change them together.
constexpr char Context[] = "ConferenceInfoCore";
const TranslatedText ErrorTitle{QT_TRANSLATE_NOOP("ConferenceInfoCore", "info_popup_error_title"), "Error", Context};
const TranslatedText IcsNotWritten{
    QT_TRANSLATE_NOOP("ConferenceInfoCore", "conference_ics_error_not_written"),
    "Could not write the meeting's calendar file. Check the free space and the permissions of the program's data "
    "folder.",
    Context};
const TranslatedText IcsNotOpened{QT_TRANSLATE_NOOP("ConferenceInfoCore", "conference_ics_error_not_opened"),
                                  "No app on this computer could open the meeting's calendar file.", Context};

// UI thread: hands the file to the desktop's calendar and says so when no application took it.
void openCalendarFile(const QString &path) {
	// On the heap, because the answer comes through a callback that may run after this function
	// has returned; the callback then disposes of the opener.
	auto *opener = new DesktopOpener(QCoreApplication::instance());
	opener->open(path, [opener](bool opened) {
		opener->deleteLater();
		if (!opened) UtilsBase::showInformationPopup(ErrorTitle.translated(), IcsNotOpened.translated(), false);
	});
}

QVariantMap participantEntry(const QString &address) {
	return {{"address", address}, {"role", int(KestrovaEnums::ParticipantRole::Listener)}};
}

QString entryAddress(const QVariant &entry) {
	return entry.toMap().value("address").toString();
}

QSharedPointer<TimeZoneModel> zoneModel(const QTimeZone &zone) {
	// The deleter passes the object to ThreadHandoff instead of destroying it on the spot, since
	// snapshots share the pointer and cross threads with it.
	return QSharedPointer<TimeZoneModel>(new TimeZoneModel(zone), &ThreadHandoff::deleteLater);
}

// The default account's contact address without parameters or headers, in URI form; empty
// without either. Core thread.
QString defaultContactUri() {
	const auto core = CoreModel::getInstance()->getCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto contact = account ? account->getContactAddress() : nullptr;
	if (!contact) return QString();
	auto clean = contact->clone();
	clean->clean();
	return UtilsBase::coreStringToAppString(clean->asStringUriOnly());
}
} // namespace

// Construction -----------------------------------------------------------------------------------

QSharedPointer<ConferenceInfoCore>
ConferenceInfoCore::create(std::shared_ptr<kestrova::ConferenceInfo> conferenceInfo) {
	// The last reference may be dropped in either thread, while the destructor insists on the main
	// thread; hence the deleter.
	QSharedPointer<ConferenceInfoCore> me(new ConferenceInfoCore(std::move(conferenceInfo), nullptr),
	                                      &ThreadHandoff::deleteLater);
	// The bridges need a shared pointer to the object, which the constructor cannot supply, so
	// they are made here.
	me->setSelf(me);
	// QObject::moveToThread() has to be called in the thread the object lives in, so the core
	// thread pushes it over itself, after the subscriptions are in place.
	if (Thread::isInKestrovaThread())
		if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

// With information, the fields are read from it in the core thread; without it, they describe a
// new one-hour meeting whose organizer is filled in later. They are assigned directly, so the
// start, end and duration rules do not run: both branches must leave the three values in agreement
// themselves.
ConferenceInfoCore::ConferenceInfoCore(std::shared_ptr<kestrova::ConferenceInfo> conferenceInfo, QObject *parent)
    : QObject(parent) {
	// The shared pointer owns the object; without this the QML engine could claim a parentless
	// object handed to it and collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mTimeZoneModel = zoneModel(QTimeZone::systemTimeZone());
	connectRules();
	if (conferenceInfo) {
		Thread::mustBeInKestrovaThread(getClassName());
		mModel = UtilsBase::makeQObject_ptr<ConferenceInfoModel>(conferenceInfo);
		mHaveModel = true;
		const auto driver = CoreModel::getInstance();
		const auto core = driver ? driver->getCore() : nullptr;
		// save() chooses between update and creation by the scheduler, so a meeting that already
		// exists is given one here.
		if (core && !mModel->getConferenceScheduler()) {
			mModel->setConferenceScheduler(UtilsBase::makeQObject_ptr<ConferenceSchedulerModel>(
			    core->createConferenceScheduler(core->getDefaultAccount())));
		}
		const auto uri = conferenceInfo->getUri();
		if (uri && !uri->getDomain().empty()) mUri = UtilsBase::coreStringToAppString(uri->asStringUriOnly());
		// The information counts the start in seconds and the duration in minutes: 90 minutes put
		// the end 5400 seconds after the start.
		mDateTime = QDateTime::fromMSecsSinceEpoch(qint64(conferenceInfo->getDateTime()) * 1000);
		mDuration = int(conferenceInfo->getDuration());
		mEndDateTime = mDateTime.addSecs(qint64(mDuration) * 60);
		mIsScheduled = mDateTime.isValid();
		mOrganizerAddress = mModel->getOrganizerAddress();
		mOrganizerName = mModel->getOrganizerName();
		mSubject = UtilsBase::coreStringToAppString(conferenceInfo->getSubject());
		mDescription = UtilsBase::coreStringToAppString(conferenceInfo->getDescription());
		// Reads mDateTime and mDuration, so it has to follow them.
		mIsEnded = computeIsEnded();
		for (const auto &participant : conferenceInfo->getParticipantInfos()) {
			const auto address = participant ? participant->getAddress() : nullptr;
			if (!address) continue;
			mParticipants.append(QVariantMap{{"address", UtilsBase::coreStringToAppString(address->asStringUriOnly())},
			                                 {"role", int(KestrovaEnums::fromKestrova(participant->getRole()))}});
		}
		mConferenceInfoState = KestrovaEnums::fromKestrova(conferenceInfo->getState());
		return;
	}
	mDateTime = QDateTime::currentDateTime();
	mIsScheduled = true;
	mDuration = 60;
	mEndDateTime = mDateTime.addSecs(3600);
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// The organizer comes back after a trip through the core thread, and the object may be gone by
	// then. No shared pointer exists yet inside the constructor, so a QPointer stands guard,
	// tested in the main thread where the object is destroyed.
	const QPointer<ConferenceInfoCore> self(this);
	QObject *home = QCoreApplication::instance();
	ThreadHandoff::post(driver.get(), [self, home] {
		const QString organizer = defaultContactUri();
		if (organizer.isEmpty() || !home) return;
		ThreadHandoff::post(home, [self, organizer] {
			if (self) self->setOrganizerAddress(organizer);
		});
	});
}

// Makes the snapshots of save() and undo(): the values go over, the model and the bridges do not,
// so a snapshot receives none of the model's reports. The time zone model is shared, which works
// because setTimeZoneModel() replaces the pointer instead of changing the object.
ConferenceInfoCore::ConferenceInfoCore(const ConferenceInfoCore &other)
    : QObject(nullptr), AbstractObject(), mDateTime(other.mDateTime), mEndDateTime(other.mEndDateTime),
      mDuration(other.mDuration), mOrganizerAddress(other.mOrganizerAddress), mOrganizerName(other.mOrganizerName),
      mSubject(other.mSubject), mDescription(other.mDescription), mUri(other.mUri), mParticipants(other.mParticipants),
      mTimeZoneModel(other.mTimeZoneModel), mConferenceInfoState(other.mConferenceInfoState),
      mHaveModel(other.mHaveModel), mIsScheduled(other.mIsScheduled), mIsEnded(other.mIsEnded),
      mInviteEnabled(other.mInviteEnabled) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	connectRules();
}

ConferenceInfoCore::~ConferenceInfoCore() {
	Thread::mustBeInMainThread("~ConferenceInfoCore");
	mModelConnection = nullptr;
	mCoreConnection = nullptr;
	mModel = nullptr;
}

// Rules between start, end and duration: connected first, so they run before any other receiver.
void ConferenceInfoCore::connectRules() {
	// The rules call each other through the signals and stop once nothing changes. With 10:00 to
	// 11:00, a duration of 90 sets the end to 11:30; the end's rule finds 90 again and is silent.
	// A start moved to 10:30 keeps the end and shortens the duration to 30.
	connect(this, &ConferenceInfoCore::dateTimeChanged, this, [this] { onDateOrEndChanged(true); });
	connect(this, &ConferenceInfoCore::endDateTimeChanged, this, [this] { onDateOrEndChanged(false); });
	connect(this, &ConferenceInfoCore::durationChanged, this, &ConferenceInfoCore::onDurationChanged);
}

void ConferenceInfoCore::onDateOrEndChanged(bool startMoved) {
	// Whole minutes, the rest cut off: 45 minutes 30 seconds give 45. Without a valid start there
	// is nothing to measure and an hour is assumed.
	const int duration = mDateTime.isValid() ? int(mDateTime.secsTo(mEndDateTime) / 60.0) : 60;
	setIfChanged(mDuration, duration, [this] { emit durationChanged(); });
	if (startMoved) setIsScheduled(mDateTime.isValid());
}

void ConferenceInfoCore::onDurationChanged() {
	// Without a start no end can be derived, so the old end is kept.
	if (!mDateTime.isValid()) return;
	setIfChanged(mEndDateTime, mDateTime.addSecs(qint64(mDuration) * 60), [this] { emit endDateTimeChanged(); });
}

// Bridge -----------------------------------------------------------------------------------------

void ConferenceInfoCore::setSelf(QSharedPointer<ConferenceInfoCore> me) {
	// Called by create() and again by saveCreation(), once the new meeting has its model. Without
	// a model the bridge leads to the driver, with one to the model.
	mSelf = me;
	if (!mModel) {
		if (const auto driver = CoreModel::getInstance()) mCoreConnection = CoreBridge::create(me, driver);
		return;
	}
	mModelConnection = ModelBridge::create(me, mModel);
	// Guards against connecting the same model twice, which would make the core handle each report
	// twice.
	if (mSubscribedModel == mModel.get()) return;
	mSubscribedModel = mModel.get();
	subscribeToModel(mModelConnection);
}

void ConferenceInfoCore::subscribeToModel(const QSharedPointer<ModelBridge> &bridge) {
	// The model's slots run directly in the thread in which it emits and from there post their
	// work to the UI thread. They hold the bridge weakly, since the connections live as long as
	// the model and must not keep the bridge alive with them.
	auto *model = mModel.get();
	const QWeakPointer<ModelBridge> weak = bridge;
	const auto toCore = [weak](std::function<void(ConferenceInfoCore &)> fn) {
		ModelBridge::toCore(weak, std::move(fn));
	};
	const auto toModel = [weak](std::function<void(ConferenceInfoModel &)> fn) {
		ModelBridge::toModel(weak, std::move(fn));
	};

	connect(
	    model, &ConferenceInfoModel::dateTimeChanged, model,
	    [toCore](const QDateTime &date) {
		    toCore([date](ConferenceInfoCore &core) {
			    core.setDateTime(date);
			    // Neither setter looks at the clock, so the ended flag is worked out anew, after
			    // the new start is in place.
			    core.setIsEnded(core.computeIsEnded());
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceInfoModel::durationChanged, model,
	    [toCore](int duration) {
		    toCore([duration](ConferenceInfoCore &core) {
			    core.setDuration(duration);
			    core.setIsEnded(core.computeIsEnded());
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceInfoModel::conferenceInfoDeleted, model,
	    [toCore] { toCore([](ConferenceInfoCore &core) { emit core.removed(&core); }); }, Qt::DirectConnection);
	connect(
	    model, &ConferenceInfoModel::schedulerStateChanged, model,
	    [toCore, model](kestrova::ConferenceScheduler::State state) {
		    const auto infoState = model->getState();
		    // A scheduler that is ready while the information is still marked new has a fresh
		    // meeting at hand, which is announced through the driver's conferenceInfoReceived.
		    if (state == kestrova::ConferenceScheduler::State::Ready &&
		        infoState == kestrova::ConferenceInfo::State::New) {
			    const auto driver = CoreModel::getInstance();
			    emit driver->conferenceInfoReceived(driver->getCore(), model->getConferenceInfo());
		    }
		    toCore([state, infoState](ConferenceInfoCore &core) {
			    core.setConferenceSchedulerState(KestrovaEnums::fromKestrova(state));
			    core.setConferenceInfoState(KestrovaEnums::fromKestrova(infoState));
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceInfoModel::infoStateChanged, model,
	    [toCore](kestrova::ConferenceInfo::State state) {
		    toCore(
		        [state](ConferenceInfoCore &core) { core.setConferenceInfoState(KestrovaEnums::fromKestrova(state)); });
	    },
	    Qt::DirectConnection);
	// The report goes on to the pages, so that they can name whom the invitation did not reach.
	connect(
	    model, &ConferenceInfoModel::invitationsSent, model,
	    [toCore](std::list<std::shared_ptr<kestrova::Address>> failed) {
		    toCore([failed](ConferenceInfoCore &core) { core.onInvitationsSent(failed); });
	    },
	    Qt::DirectConnection);

	connect(this, &ConferenceInfoCore::lCancelConferenceInfo, this, [this, toModel] {
		// A copy of the address crosses to the core thread, never the UI field itself.
		const QString organizer = mOrganizerAddress;
		toModel([organizer](ConferenceInfoModel &model) {
			// The check runs before the cancellation, so a request from anybody but the organizer
			// does nothing.
			if (ToolModel::isMe(organizer)) model.cancelConference();
		});
	});
	connect(this, &ConferenceInfoCore::lCancelCreation, this,
	        [toModel] { toModel([](ConferenceInfoModel &model) { model.setConferenceScheduler(nullptr); }); });
	connect(this, &ConferenceInfoCore::lDeleteConferenceInfo, this,
	        [toModel] { toModel([](ConferenceInfoModel &model) { model.deleteConferenceInfo(); }); });
}

std::shared_ptr<ConferenceInfoModel> ConferenceInfoCore::getModel() const {
	return mModel;
}

void ConferenceInfoCore::onInvitationsSent(const std::list<std::shared_ptr<kestrova::Address>> &failedInvitations) {
	qDebug().noquote() << "ConferenceInfoCore::onInvitationsSent";
	QStringList failed;
	for (const auto &address : failedInvitations)
		if (address) failed << UtilsBase::coreStringToAppString(address->asStringUriOnly());
	emit invitationsSent(failed);
}

// Values -----------------------------------------------------------------------------------------

TimeZoneModel *ConferenceInfoCore::getTimeZoneModel() const {
	return mTimeZoneModel.get();
}

void ConferenceInfoCore::setTimeZoneModel(TimeZoneModel *model) {
	if (!model) return;
	if (mTimeZoneModel && mTimeZoneModel->getDisplayName() == model->getDisplayName() &&
	    mTimeZoneModel->getCountryName() == model->getCountryName() &&
	    mTimeZoneModel->getOffsetFromUtc() == model->getOffsetFromUtc() &&
	    mTimeZoneModel->getStandardTimeOffset() == model->getStandardTimeOffset() &&
	    mTimeZoneModel->getTimeZone() == model->getTimeZone())
		return;
	// Our own copy: the caller's object may go away.
	mTimeZoneModel = zoneModel(model->getTimeZone());
	emit timeZoneModelChanged();
}

QDateTime ConferenceInfoCore::getDateTimeSystem() const {
	return mDateTime;
}

QDateTime ConferenceInfoCore::getDateTimeUtc() const {
	return mDateTime.toUTC();
}

QDateTime ConferenceInfoCore::getEndDateTime() const {
	// Derived from start and duration, not the stored end. The two can differ by seconds: with 60
	// minutes from 10:00:00, an end set to 11:00:30 leaves the duration as it is, so this gives
	// 11:00:00 and getStoredEndDateTime() 11:00:30.
	return mDateTime.addSecs(qint64(mDuration) * 60);
}

QDateTime ConferenceInfoCore::getEndDateTimeUtc() const {
	return getEndDateTime().toUTC();
}

QDateTime ConferenceInfoCore::getStoredEndDateTime() const {
	return mEndDateTime;
}

void ConferenceInfoCore::setDateTime(const QDateTime &date) {
	// The same instant on another clock is a change too: a start kept in the zone it was chosen in
	// is shown in local time once read back, and the pages show the clock time.
	if (mDateTime == date && mDateTime.offsetFromUtc() == date.offsetFromUtc()) return;
	mDateTime = date;
	emit dateTimeChanged();
}

void ConferenceInfoCore::setEndDateTime(const QDateTime &date) {
	setIfChanged(mEndDateTime, date, [this] { emit endDateTimeChanged(); });
}

int ConferenceInfoCore::getDuration() const {
	return mDuration;
}

void ConferenceInfoCore::setDuration(int duration) {
	setIfChanged(mDuration, duration, [this] { emit durationChanged(); });
}

QString ConferenceInfoCore::getOrganizerAddress() const {
	return mOrganizerAddress;
}

void ConferenceInfoCore::setOrganizerAddress(const QString &address) {
	setIfChanged(mOrganizerAddress, address, [this] { emit organizerAddressChanged(); });
}

QString ConferenceInfoCore::getOrganizerName() const {
	return mOrganizerName;
}

void ConferenceInfoCore::setOrganizerName(const QString &name) {
	setIfChanged(mOrganizerName, name, [this] { emit organizerNameChanged(); });
}

QString ConferenceInfoCore::getSubject() const {
	return mSubject;
}

void ConferenceInfoCore::setSubject(const QString &subject) {
	setIfChanged(mSubject, subject, [this] { emit subjectChanged(); });
}

QString ConferenceInfoCore::getDescription() const {
	return mDescription;
}

void ConferenceInfoCore::setDescription(const QString &description) {
	setIfChanged(mDescription, description, [this] { emit descriptionChanged(); });
}

QString ConferenceInfoCore::getUri() const {
	return mUri;
}

void ConferenceInfoCore::setUri(const QString &uri) {
	setIfChanged(mUri, uri, [this] { emit uriChanged(); });
}

bool ConferenceInfoCore::getHaveModel() const {
	return mHaveModel;
}

void ConferenceInfoCore::setHaveModel(const bool &haveModel) {
	setIfChanged(mHaveModel, haveModel, [this] { emit haveModelChanged(); });
}

bool ConferenceInfoCore::isScheduled() const {
	return mIsScheduled;
}

void ConferenceInfoCore::setIsScheduled(bool scheduled) {
	setIfChanged(mIsScheduled, scheduled, [this] { emit isScheduledChanged(); });
}

bool ConferenceInfoCore::isEnded() const {
	return mIsEnded;
}

void ConferenceInfoCore::setIsEnded(bool ended) {
	setIfChanged(mIsEnded, ended, [this] { emit isEndedChanged(); });
}

bool ConferenceInfoCore::computeIsEnded() const {
	// Both sides are in UTC, so the zone the start is kept in has no influence. The result holds
	// for the moment of the call: mIsEnded does not turn by itself as time passes.
	return getEndDateTimeUtc() < QDateTime::currentDateTimeUtc();
}

bool ConferenceInfoCore::inviteEnabled() const {
	return mInviteEnabled;
}

void ConferenceInfoCore::enableInvite(bool enable) {
	setIfChanged(mInviteEnabled, enable, [this] { emit inviteEnabledChanged(); });
}

KestrovaEnums::ConferenceInfoState ConferenceInfoCore::getConferenceInfoState() const {
	return mConferenceInfoState;
}

void ConferenceInfoCore::setConferenceInfoState(KestrovaEnums::ConferenceInfoState state) {
	setIfChanged(mConferenceInfoState, state, [this] { emit conferenceInfoStateChanged(); });
}

KestrovaEnums::ConferenceSchedulerState ConferenceInfoCore::getConferenceSchedulerState() const {
	return mConferenceSchedulerState;
}

void ConferenceInfoCore::setConferenceSchedulerState(KestrovaEnums::ConferenceSchedulerState state) {
	setIfChanged(mConferenceSchedulerState, state, [this] { emit conferenceSchedulerStateChanged(); });
}

// Participants -----------------------------------------------------------------------------------

int ConferenceInfoCore::getParticipantCount() const {
	return int(mParticipants.size());
}

QVariantList ConferenceInfoCore::getParticipants() const {
	return mParticipants;
}

void ConferenceInfoCore::resetParticipants(QVariantList participants) {
	mParticipants = std::move(participants);
	emit participantsChanged();
}

void ConferenceInfoCore::addParticipant(const QString &address) {
	Thread::mustBeInMainThread(log().arg("void ConferenceInfoCore::addParticipant(const QString &)"));
	if (getParticipantIndex(address) >= 0) return;
	mParticipants.append(participantEntry(address));
	emit participantsChanged();
}

void ConferenceInfoCore::addParticipants(const QStringList &addresses) {
	Thread::mustBeInMainThread(log().arg("void ConferenceInfoCore::addParticipants(const QStringList &)"));
	bool added = false;
	for (const QString &address : addresses) {
		// Earlier additions of this call are found too, so an address given twice is entered once;
		// the one signal after the loop spares receivers a refresh per address.
		if (getParticipantIndex(address) >= 0) continue;
		mParticipants.append(participantEntry(address));
		added = true;
	}
	if (added) emit participantsChanged();
}

void ConferenceInfoCore::removeParticipant(const QString &address) {
	// An unknown address gives -1, which the overload below ignores.
	removeParticipant(getParticipantIndex(address));
}

void ConferenceInfoCore::removeParticipant(int index) {
	if (index < 0 || index >= mParticipants.size()) return;
	mParticipants.removeAt(index);
	emit participantsChanged();
}

QString ConferenceInfoCore::getParticipantAddressAt(int index) const {
	return index >= 0 && index < mParticipants.size() ? entryAddress(mParticipants.at(index)) : QString();
}

void ConferenceInfoCore::clearParticipants() {
	mParticipants.clear();
	emit participantsChanged();
}

void ConferenceInfoCore::resetParticipants(const QStringList &adresses) {
	Thread::mustBeInMainThread(log().arg("void ConferenceInfoCore::resetParticipants(const QStringList &)"));
	mParticipants.clear();
	for (const QString &address : adresses)
		mParticipants.append(participantEntry(address));
	emit participantsChanged();
}

int ConferenceInfoCore::getParticipantIndex(const QString &address) const {
	for (int index = 0; index < mParticipants.size(); ++index)
		if (entryAddress(mParticipants.at(index)) == address) return index;
	return -1;
}

// Derived values ---------------------------------------------------------------------------------

bool ConferenceInfoCore::isAllDayConf() const {
	// Looks at the clock times alone, so a range over several days passes as well: Monday 00:00 to
	// Wednesday 23:59 is all day. Seconds are ignored.
	return mDateTime.time().hour() == 0 && mDateTime.time().minute() == 0 && mEndDateTime.time().hour() == 23 &&
	       mEndDateTime.time().minute() == 59;
}

QString ConferenceInfoCore::getStartEndDateString() const {
	const QLocale locale;
	// The end repeats its date when it falls on another day: "Mon 3 Feb - 10h - 11h", but "Mon 3
	// Feb - 22h - Tue 4 Feb - 01h". The letter h is added outside the format, because inside it
	// would be read as an hour.
	const bool sameDay = UtilsBase::datesAreEqual(mDateTime.date(), mEndDateTime.date());
	return locale.toString(mDateTime, "ddd d MMM - hh") + "h - " +
	       locale.toString(mEndDateTime, sameDay ? "hh" : "ddd d MMM - hh") + "h";
}

// Model writes and reads -----------------------------------------------------------------------------

void ConferenceInfoCore::writeIntoModel(std::shared_ptr<ConferenceInfoModel> model) {
	Thread::mustBeInKestrovaThread(log().arg("ConferenceInfoCore::writeIntoModel()"));
	// 10:00 chosen in another zone means 10:00 in that zone.
	QDateTime start = mDateTime;
	// setTimeZone() keeps the clock time and moves the instant. 10:00 picked on a computer at
	// UTC+1 for a zone at UTC+9 becomes 01:00 UTC, not 09:00 UTC.
	if (mTimeZoneModel) start.setTimeZone(mTimeZoneModel->getTimeZone());
	model->setDateTime(mIsScheduled ? start : QDateTime());
	model->setDuration(mDuration);
	model->setSubject(mSubject);
	model->enableInvite(mInviteEnabled);
	// An empty organizer is not written, so that it does not wipe the one the model has.
	if (!mOrganizerAddress.isEmpty()) {
		model->setOrganizer(mOrganizerAddress);
		qDebug().noquote() << log().arg(QString("Use of %1").arg(mOrganizerAddress));
	} else {
		qDebug().noquote() << log().arg(QString("Use of %1").arg(model->getOrganizerAddress()));
	}
	model->setDescription(mDescription);
	std::list<std::shared_ptr<kestrova::ParticipantInfo>> infos;
	for (const QVariant &entry : mParticipants) {
		const auto address = ToolModel::interpretUrl(entryAddress(entry));
		if (!address) continue;
		infos.push_back(kestrova::Factory::get()->createParticipantInfo(address));
	}
	model->setParticipantInfos(infos);
}

void ConferenceInfoCore::writeFromModel(const std::shared_ptr<ConferenceInfoModel> &model) {
	Thread::mustBeInKestrovaThread(log().arg("ConferenceInfoCore::writeFromModel()"));
	// Fills a snapshot in the core thread. The fields are assigned directly, since the setters
	// would emit signals and run the rules here, between values that do not belong together yet.
	// The stored end is not read: reset() lets the rules derive it from start and duration.
	mDateTime = model->getDateTime();
	mDuration = model->getDuration();
	mSubject = model->getSubject();
	mOrganizerName = model->getOrganizerName();
	mOrganizerAddress = model->getOrganizerAddress();
	mDescription = model->getDescription();
	// Read here, in the thread that changes it: the state the core held when undo() began may
	// already be older than a report of the scheduler, and reset() would bring it back.
	mConferenceInfoState = KestrovaEnums::fromKestrova(model->getState());
	mParticipants.clear();
	for (const auto &participant : model->getParticipantInfos()) {
		const auto address = participant ? participant->getAddress() : nullptr;
		if (address)
			mParticipants.append(participantEntry(UtilsBase::coreStringToAppString(address->asStringUriOnly())));
	}
}

void ConferenceInfoCore::undo() {
	if (!mModel || !mModelConnection) return;
	QSharedPointer<ConferenceInfoCore> snapshot(new ConferenceInfoCore(*this), &ThreadHandoff::deleteLater);
	const QWeakPointer<ModelBridge> weak = mModelConnection;
	// The snapshot copied in the UI thread is overwritten from the model here and applied by
	// reset() back in the UI thread. The model is captured so that it lives until the reading is
	// done.
	ModelBridge::toModel(weak, [weak, snapshot, model = mModel](ConferenceInfoModel &) {
		snapshot->writeFromModel(model);
		ModelBridge::toCore(weak, [snapshot](ConferenceInfoCore &core) {
			// The start read back is in local time, so the chosen zone has to return to the
			// system's. 10:00 saved for UTC+9 comes back as 02:00 at UTC+1; with UTC+9 still
			// chosen, the next save would write 02:00 of that zone, eight hours too early.
			TimeZoneModel system{QTimeZone::systemTimeZone()};
			snapshot->setTimeZoneModel(&system);
			core.reset(*snapshot);
		});
	});
}

void ConferenceInfoCore::reset(const ConferenceInfoCore &other) {
	// The start goes before the duration. Restoring 14:00 and 60 minutes over 10:00 to 11:00, the
	// moved start first keeps the end at 11:00 and yields -180; setting 60 then moves the end to
	// 15:00. The other way round, -180 would remain.
	setDateTime(other.mDateTime);
	setDuration(other.mDuration);
	setOrganizerAddress(other.mOrganizerAddress);
	setOrganizerName(other.mOrganizerName);
	setSubject(other.mSubject);
	setDescription(other.mDescription);
	setUri(other.mUri);
	resetParticipants(other.mParticipants);
	setTimeZoneModel(other.getTimeZoneModel());
	// Comes after the start, whose rule sets this flag too; the value given here has the last
	// word.
	setIsScheduled(other.mIsScheduled);
	setIsEnded(other.mIsEnded);
	enableInvite(other.mInviteEnabled);
	setConferenceInfoState(other.mConferenceInfoState);
}

// Saving -----------------------------------------------------------------------------------------

void ConferenceInfoCore::save() {
	Thread::mustBeInMainThread(log().arg("ConferenceInfoCore::save()"));
	// Edits made after this call do not reach this save.
	QSharedPointer<ConferenceInfoCore> snapshot(new ConferenceInfoCore(*this), &ThreadHandoff::deleteLater);
	// The scheduler marks a meeting that exists. A model that lost it through lCancelCreation
	// counts as a new meeting again.
	if (mModel && mModel->getConferenceScheduler())
		saveUpdate(snapshot);
	else
		saveCreation(snapshot);
}

void ConferenceInfoCore::saveUpdate(QSharedPointer<ConferenceInfoCore> snapshot) {
	const QWeakPointer<ModelBridge> weak = mModelConnection;
	ModelBridge::toModel(weak, [weak, snapshot, model = mModel](ConferenceInfoModel &) mutable {
		Thread::mustBeInKestrovaThread(snapshot->log().arg("ConferenceInfoCore::save()"));
		snapshot->writeIntoModel(model);
		snapshot.reset();
		model->updateConferenceInfo();
		// undo() shows what the model holds after the writing, such as a start converted to local
		// time. It only posts its reading, so dataSaved goes out without waiting for the refreshed
		// fields.
		ModelBridge::toCore(weak, [](ConferenceInfoCore &core) {
			core.undo();
			emit core.dataSaved();
		});
	});
}

// Works in three steps. The core thread checks the account and prepares the information and its
// model; the UI thread takes the model over and subscribes; the core thread then writes the
// snapshot and hands the information to the scheduler.
void ConferenceInfoCore::saveCreation(QSharedPointer<ConferenceInfoCore> snapshot) {
	if (!mCoreConnection) return;
	const QWeakPointer<CoreBridge> weak = mCoreConnection;
	const QString uri = mUri;
	const bool hadOrganizer = !mOrganizerAddress.isEmpty();
	CoreBridge::toModel(weak, [weak, snapshot, uri, hadOrganizer](CoreModel &driver) mutable {
		const auto core = driver.getCore();
		const auto account = core ? core->getDefaultAccount() : nullptr;
		// Without a registered account nothing is created: the user is told, saveFailed goes out
		// and the meeting stays as it was.
		if (!account || account->getState() != kestrova::RegistrationState::Ok) {
			UtilsBase::showInformationPopup(
			    QCoreApplication::translate("Utils", "information_popup_error_title"),
			    QCoreApplication::translate("Utils", "information_popup_disconnected_account_message"), false);
			CoreBridge::toCore(weak, [](ConferenceInfoCore &meeting) { emit meeting.saveFailed(); });
			return;
		}
		auto information = core->findConferenceInformationFromUri(ToolModel::interpretUrl(uri));
		if (!information) information = kestrova::Factory::get()->createConferenceInfo();
		const auto contact = account->getContactAddress();
		if (!contact) {
			qCritical() << "No contact address";
		} else {
			auto organizer = contact->clone();
			organizer->clean();
			if (!information->getOrganizer()) information->setOrganizer(organizer);
			// The draft may be saved before its organizer was looked up. The snapshot then gets
			// the account's contact, which writeIntoModel() passes on; the UI object takes it
			// unless a value has arrived in the meantime.
			if (!hadOrganizer) {
				const QString organizerUri = UtilsBase::coreStringToAppString(organizer->asStringUriOnly());
				snapshot->mOrganizerAddress = organizerUri;
				CoreBridge::toCore(weak, [organizerUri](ConferenceInfoCore &meeting) {
					if (meeting.mOrganizerAddress.isEmpty()) meeting.mOrganizerAddress = organizerUri;
				});
			}
		}
		information->setCapability(kestrova::StreamType(2), true);
		const bool endToEnd = SettingsModel::getInstance() &&
		                      SettingsModel::getInstance()->getCreateEndToEndEncryptedMeetingsAndGroupCalls();
		information->setSecurityLevel(endToEnd ? kestrova::Conference::SecurityLevel::EndToEnd
		                                       : kestrova::Conference::SecurityLevel::PointToPoint);
		auto model = UtilsBase::makeQObject_ptr<ConferenceInfoModel>(information);
		// The last step hands the information to this scheduler, and a later save() recognises the
		// meeting by it.
		if (!model->getConferenceScheduler())
			model->setConferenceScheduler(
			    UtilsBase::makeQObject_ptr<ConferenceSchedulerModel>(core->createConferenceScheduler(account)));
		// The meeting subscribes to its model before the information goes to the scheduler: the
		// scheduler's first report cannot come before anybody listens.
		CoreBridge::toCore(weak, [model, snapshot](ConferenceInfoCore &meeting) {
			meeting.setHaveModel(true);
			// setSelf() picks the bridge by mModel, so the model has to be in place before the
			// call.
			meeting.mModel = model;
			meeting.setSelf(meeting.mSelf.toStrongRef());
			const QWeakPointer<ModelBridge> bridge = meeting.mModelConnection;
			ModelBridge::toModel(bridge, [bridge, model, snapshot](ConferenceInfoModel &) mutable {
				Thread::mustBeInKestrovaThread(snapshot->log().arg("ConferenceInfoCore::save()"));
				snapshot->writeIntoModel(model);
				snapshot.reset();
				model->getConferenceScheduler()->setInfo(model->getConferenceInfo());
				// Tells that the information was handed over; how the scheduler fares comes
				// through its state reports.
				ModelBridge::toCore(bridge, [](ConferenceInfoCore &saved) { emit saved.dataSaved(); });
			});
		});
	});
}

// Export ---------------------------------------------------------------------------------------------

void ConferenceInfoCore::exportConferenceToICS() {
	// The values are copied in the UI thread and the posted work does not refer to the meeting, so
	// the export goes on even if the meeting is closed meanwhile.
	ConferenceIcs::Values values;
	for (const QVariant &entry : mParticipants) {
		const QString address = entryAddress(entry);
		if (!address.isEmpty()) values.attendees.append({address, QString()});
	}
	values.uri = mUri;
	values.organizerAddress = mOrganizerAddress;
	values.organizerName = mOrganizerName;
	values.subject = mSubject;
	values.description = mDescription;
	values.start = mDateTime;
	values.end = mEndDateTime;
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	const QPointer<QObject> home = QCoreApplication::instance();
	ThreadHandoff::post(driver.get(), [values, home]() mutable {
		// The names are looked up in the core thread.
		for (auto &attendee : values.attendees)
			attendee.displayName = ToolModel::getDisplayName(attendee.address);
		// One fixed name: an export replaces the file of the one before.
		const QString path = Paths::getAppLocalDirPath() + ConferenceIcs::FileName;
		// An earlier meeting's file is never opened in its place.
		const bool written = ConferenceIcs::write(path, ConferenceIcs::build(values, QDateTime::currentDateTimeUtc()));
		if (!written) qWarning().noquote() << "[ConferenceInfoCore]: Cannot write" << path;
		if (home)
			ThreadHandoff::post(home.data(), [path, written] {
				// The calendar file is opened from the UI thread, hence the way back.
				if (written)
					openCalendarFile(path);
				else
					UtilsBase::showInformationPopup(ErrorTitle.translated(), IcsNotWritten.translated(), false);
			});
	});
}
