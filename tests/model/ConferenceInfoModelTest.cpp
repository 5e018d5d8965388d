// The meeting information and scheduler models over Ann's core with Bob's core beside it: the
// scheduler's states, the invitations sent at Ready (or not), the confirmed copy the model works
// on, updates and cancellations reaching Bob, failures, and the attaching rules.
#include "ChatTestSupport.h"

#include "model/conference/ConferenceInfoModel.h"

#include "WaitLimit.h"
#include <kestrova/factory.h>

using namespace orvelle::test;
using State = kestrova::ConferenceScheduler::State;

namespace {
// Builds the meeting as a user would submit it, before a server has given it a URI. The date is in
// seconds since the epoch and the duration in minutes. The organizer is ann; a test that needs
// another one overwrites it. An empty list gives a meeting without participants.
std::shared_ptr<kestrova::ConferenceInfo> meetingWith(const QStringList &participants) {
	auto info = kestrova::Factory::get()->createConferenceInfo();
	info->setSubject("Budget");
	info->setOrganizer(kestrova::Address::parse("sip:ann@example.org"));
	info->setDateTime(1717423200);
	info->setDuration(60);
	std::list<std::shared_ptr<kestrova::ParticipantInfo>> infos;
	for (const QString &text : participants)
		infos.push_back(kestrova::Factory::get()->createParticipantInfo(kestrova::Address::parse(text.toStdString())));
	info->setParticipantInfos(infos);
	return info;
}

// The enum's numeric value is the index, so the order of the names has to follow the order of the
// enum: 3 gives "Ready". A state added to the enum needs its name added at the same position.
QString stateName(State state) {
	static const char *const names[] = {"Idle", "Error", "AllocationPending", "Ready", "Updating"};
	return names[int(state)];
}
} // namespace

// The model belongs to the core thread and the assertions run in the test thread. Changes to the
// model therefore go through inModel(), and its signals come back through the two lists guarded by
// mMutex.
class ConferenceInfoModelTest : public ChatTestCase {
	Q_OBJECT

	// A model over a new meeting with its scheduler attached, as the meeting object makes them.
	std::shared_ptr<ConferenceInfoModel> mModel;
	// Written in the core thread by the model's signals, read here.
	mutable QMutex mMutex;
	QStringList mStateNames;
	// One entry for each report of sent invitations. A report without failures is an empty inner
	// list, which is not the same as an empty outer list, where no report has arrived.
	QList<QStringList> mFailedLists;

	// Returns a copy taken under the lock, so the polling comparisons can read it while the core
	// thread is still appending.
	QStringList states() const {
		QMutexLocker guard(&mMutex);
		return mStateNames;
	}
	QList<QStringList> failed() const {
		QMutexLocker guard(&mMutex);
		return mFailedLists;
	}
	// Called between two operations of one test, so that the next comparison sees only the states
	// of the second one.
	void clearStates() {
		QMutexLocker guard(&mMutex);
		mStateNames.clear();
	}

	// Builds the model in the core thread and leaves it in mModel. The recording is connected
	// after the scheduler is attached, so nothing emitted by the attaching itself ends up in the
	// lists. With withScheduler false the model starts without a scheduler, for the tests of the
	// fallback and of plain values.
	void makeModel(const std::shared_ptr<kestrova::ConferenceInfo> &info, bool withScheduler = true) {
		const auto core = fixture().ann();
		mModel = inCore<std::shared_ptr<ConferenceInfoModel>>([&] {
			auto model = Utils::makeQObject_ptr<ConferenceInfoModel>(info);
			if (withScheduler)
				model->setConferenceScheduler(Utils::makeQObject_ptr<ConferenceSchedulerModel>(
				    core->createConferenceScheduler(core->getDefaultAccount())));
			// The model is its own context object, so the lambda runs in the core thread, where
			// the signal is emitted, and its connection ends with the model.
			QObject::connect(model.get(), &ConferenceInfoModel::schedulerStateChanged, model.get(),
			                 [this](State state) {
				                 QMutexLocker guard(&mMutex);
				                 mStateNames << stateName(state);
			                 });
			QObject::connect(model.get(), &ConferenceInfoModel::invitationsSent, model.get(),
			                 [this](std::list<std::shared_ptr<kestrova::Address>> failed) {
				                 QStringList uris;
				                 for (const auto &address : failed)
					                 uris << QString::fromStdString(address->asStringUriOnly());
				                 // The URIs are collected before the lock is taken, which keeps
				                 // the locked part down to one append.
				                 QMutexLocker guard(&mMutex);
				                 mFailedLists << uris;
			                 });
			return model;
		});
	}
	void inModel(const std::function<void(ConferenceInfoModel &)> &fn) {
		runInCoreThread([&] { fn(*mModel); });
	}
	// Reads the store of Bob's first account. The account list must not be empty, and invitations
	// show up here only once exchange() has carried them over.
	std::list<std::shared_ptr<kestrova::ConferenceInfo>> bobsMeetings() {
		const auto bob = fixture().bob();
		return inCore<std::list<std::shared_ptr<kestrova::ConferenceInfo>>>(
		    [&] { return bob->getAccountList().front()->getConferenceInformationList(); });
	}

private slots:
	// The same test object serves all functions and data rows, so what an earlier row recorded has
	// to be dropped before the next one starts.
	void init() {
		startFixture();
		QMutexLocker guard(&mMutex);
		mStateNames.clear();
		mFailedLists.clear();
	}
	void cleanup() {
		// The model is released in the core thread, where it lives, and before the fixture that
		// supplies its core is taken down.
		runInCoreThread([this] { mModel.reset(); });
		endFixture();
	}

	void readyWithOrWithoutInvitations_data() {
		QTest::addColumn<bool>("invite");
		QTest::newRow("invitations enabled") << true;
		QTest::newRow("invitations disabled") << false;
	}
	void readyWithOrWithoutInvitations() {
		QFETCH(bool, invite);
		// The returned core is not used here; the call is made for its effect, ahead of the
		// invitation that Bob is to receive.
		fixture().bob();
		const auto submitted = meetingWith({"sip:bob@example.org"});
		makeModel(submitted);
		inModel([&](ConferenceInfoModel &model) {
			model.enableInvite(invite);
			model.updateConferenceInfo();
		});
		// Comparing the whole list, and not just the last state, also checks the order and that no
		// further state came in between.
		QTRY_COMPARE_WITH_TIMEOUT(states(), (QStringList{"AllocationPending", "Ready"}), waitLimit(5000));
		fixture().exchange();

		// The model now works on the server's copy, with the allocated URI.
		const QString uri = inCore<QString>([&] { return mModel->getUri(); });
		QVERIFY2(uri.startsWith("sip:meeting-") && uri.endsWith("@example.org"), qPrintable(uri));
		// The pointers differ because the confirmed meeting is another object. The submitted one
		// was not written to, which is why it still has no URI.
		QVERIFY(mModel->getConferenceInfo() != submitted);
		QVERIFY(!submitted->getUri());

		const auto batches = kestrova::sim::invitationBatches();
		QCOMPARE(int(batches.size()), invite ? 1 : 0);
		QCOMPARE(bobsMeetings().size(), size_t(invite ? 1 : 0));
		// Without invitations there is no batch, and the front() calls below need one.
		if (!invite) return;
		const auto &batch = batches.front();
		QCOMPARE(QString::fromStdString(batch.subject), QString("Meeting invitation"));
		QVERIFY(!batch.group);
		QCOMPARE(batch.backend, 2);
		QCOMPARE(batch.securityLevel, 2);
		QVERIFY(!batch.ephemeral);
		QCOMPARE(batch.recipients, std::vector<std::string>{"sip:bob@example.org"});
		// One report with no failed address in it. An empty outer list would mean that no report
		// came at all.
		QCOMPARE(failed(), (QList<QStringList>{{}}));
		const auto bobs = bobsMeetings().front();
		QCOMPARE(QString::fromStdString(bobs->getUri()->asStringUriOnly()), uri);
		QCOMPARE(bobs->getSubject(), std::string("Budget"));
		QCOMPARE(bobs->getState(), kestrova::ConferenceInfo::State::New);
	}

	void updateThenCancelReachTheInvitee() {
		fixture().bob();
		makeModel(meetingWith({"sip:bob@example.org"}));
		inModel([](ConferenceInfoModel &model) { model.updateConferenceInfo(); });
		// Only the number of states matters here, as the previous test checks their names. Two
		// states mean that the meeting is confirmed and can be updated.
		QTRY_COMPARE_WITH_TIMEOUT(states().size(), 2, waitLimit(5000));
		fixture().exchange();
		clearStates();

		QSignalSpy canceled(mModel.get(), &ConferenceInfoModel::conferenceInfoCanceled);
		inModel([](ConferenceInfoModel &model) {
			model.setSubject("Budget, revised");
			model.updateConferenceInfo();
		});
		QTRY_COMPARE_WITH_TIMEOUT(states(), (QStringList{"Updating", "Ready"}), waitLimit(5000));
		fixture().exchange();
		// Still one meeting: the update replaced Bob's entry and did not add a second one.
		QCOMPARE(bobsMeetings().size(), size_t(1));
		QCOMPARE(bobsMeetings().front()->getState(), kestrova::ConferenceInfo::State::Updated);
		QCOMPARE(bobsMeetings().front()->getSubject(), std::string("Budget, revised"));

		clearStates();
		inModel([](ConferenceInfoModel &model) { model.cancelConference(); });
		// Checked without waiting, because the signal is emitted while cancelConference() runs,
		// before the server's answer. The states below arrive later and need the polling.
		QCOMPARE(canceled.count(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(states(), (QStringList{"Updating", "Ready"}), waitLimit(5000));
		fixture().exchange();
		QCOMPARE(inCore<int>([&] { return int(mModel->getState()); }), int(kestrova::ConferenceInfo::State::Cancelled));
		QCOMPARE(bobsMeetings().front()->getState(), kestrova::ConferenceInfo::State::Cancelled);
		// The invitation, the update and the cancellation each sent one batch: 1 + 1 + 1 = 3.
		QCOMPARE(int(kestrova::sim::invitationBatches().size()), 3);
	}

	// Guards against the program changing a meeting it was only invited to: bob's meeting,
	// which the user (ann) received, stays bob's on both sides whatever the user's copy is
	// made to say.
	void anInviteeChangesNothing_data() {
		QTest::addColumn<bool>("cancel");
		QTest::newRow("update") << false;
		QTest::newRow("cancellation") << true;
	}
	void anInviteeChangesNothing() {
		QFETCH(bool, cancel);
		const auto bob = fixture().bob();
		const auto ann = fixture().ann();
		// Bob's side is played with the library's own objects, since the model under test stands
		// for ann. The loop lets his core process the server's answer before the invitations go
		// out for the confirmed meeting.
		runInCoreThread([&] {
			const auto scheduler = bob->createConferenceScheduler(bob->getAccountList().front());
			auto info = meetingWith({"sip:ann@example.org"});
			info->setOrganizer(kestrova::Address::parse("sip:bob@example.org"));
			scheduler->setInfo(info);
			for (int i = 0; i < 4; ++i)
				bob->iterate();
			auto params = bob->createConferenceParams(nullptr);
			params->enableChat(true);
			params->setAccount(scheduler->getAccount());
			params->getChatParams()->setBackend(kestrova::ChatParams::Backend::Basic);
			scheduler->sendInvitations(params);
		});
		fixture().exchange();
		const auto received = inCore<std::shared_ptr<kestrova::ConferenceInfo>>([&] {
			const auto meetings = ann->getConferenceInformationList();
			// The model gets a clone, so editing it cannot alter ann's stored meeting by sharing
			// the object. An empty store gives null, which ends the test at the check below.
			return meetings.empty() ? nullptr : meetings.front()->clone();
		});
		QVERIFY(received);
		const std::string uri = received->getUri()->asStringUriOnly();
		makeModel(received);
		// The copy is made to name ann as organizer, so it looks like her own meeting. The change
		// must be refused all the same, which shows as Updating followed by Error.
		inModel([&](ConferenceInfoModel &model) {
			model.setSubject("Cancelled, see the new link");
			model.setOrganizer("sip:ann@example.org");
			model.setParticipantInfos({kestrova::Factory::get()->createParticipantInfo(
			    kestrova::Address::parse("sip:mallory@evil.example"))});
			if (cancel)
				model.cancelConference();
			else
				model.updateConferenceInfo();
		});
		QTRY_COMPARE_WITH_TIMEOUT(states(), (QStringList{"Updating", "Error"}), waitLimit(5000));
		fixture().exchange();
		// Both stores are looked up by the URI read before the edits, and both must still hold the
		// meeting as Bob created it.
		for (const auto &core : {ann, bob}) {
			const auto kept = inCore<std::shared_ptr<kestrova::ConferenceInfo>>(
			    [&] { return core->findConferenceInformationFromUri(kestrova::Address::parse(uri)); });
			QVERIFY(kept);
			QCOMPARE(kept->getSubject(), std::string("Budget"));
			QCOMPARE(kept->getOrganizer()->asStringUriOnly(), std::string("sip:bob@example.org"));
			QCOMPARE(kept->getState(), kestrova::ConferenceInfo::State::New);
			QCOMPARE(kept->getParticipantInfos().size(), size_t(1));
		}
		QCOMPARE(int(kestrova::sim::invitationBatches().size()), 1); // bob's own, none of the user's
	}

	void serverFailureSendsNothing() {
		kestrova::sim::setMeetingServerFails(true);
		makeModel(meetingWith({"sip:bob@example.org"}));
		inModel([](ConferenceInfoModel &model) { model.updateConferenceInfo(); });
		QTRY_COMPARE_WITH_TIMEOUT(states(), (QStringList{"AllocationPending", "Error"}), waitLimit(5000));
		QVERIFY(kestrova::sim::invitationBatches().empty());
	}

	// The report names the participants the invitation did not reach.
	void failedInvitationsAreRelayed() {
		// Carol is listed first and Bob second; only Carol may appear in the report. Invitations
		// need no enabling here, as they are on in a new model.
		kestrova::sim::setInvitationFailures({"sip:carol@example.org"});
		makeModel(meetingWith({"sip:carol@example.org", "sip:bob@example.org"}));
		inModel([](ConferenceInfoModel &model) { model.updateConferenceInfo(); });
		QTRY_COMPARE_WITH_TIMEOUT(failed(), (QList<QStringList>{{"sip:carol@example.org"}}), waitLimit(5000));
	}

	void attachingRules() {
		makeModel(meetingWith({}));
		const auto core = fixture().ann();
		// The same scheduler model again: still registered once.
		inModel([&](ConferenceInfoModel &model) {
			const auto scheduler = model.getConferenceScheduler();
			model.setConferenceScheduler(scheduler);
			// Registering the scheduler again without dropping the earlier registration would give
			// 2 here, and each report would arrive twice.
			QCOMPARE(int(scheduler->mMonitor->getListeners().size()), 1);
		});
		inModel([](ConferenceInfoModel &model) { model.updateConferenceInfo(); });
		QTRY_COMPARE_WITH_TIMEOUT(states().size(), 2, waitLimit(5000));
		QCOMPARE(inCore<int>([&] { return int(core->getConferenceInformationList().size()); }), 1);

		// Detaching deletes the meeting from the store.
		QSignalSpy deleted(mModel.get(), &ConferenceInfoModel::conferenceInfoDeleted);
		inModel([](ConferenceInfoModel &model) { model.setConferenceScheduler(nullptr); });
		QCOMPARE(deleted.count(), 1);
		QCOMPARE(inCore<int>([&] { return int(core->getConferenceInformationList().size()); }), 0);
		// Detaching none from a model without one does nothing.
		inModel([](ConferenceInfoModel &model) { model.setConferenceScheduler(nullptr); });
		// The count is still 1 from the first detaching, so the second one emitted nothing.
		QCOMPARE(deleted.count(), 1);
		// Cancelling without a scheduler does nothing either.
		QSignalSpy canceled(mModel.get(), &ConferenceInfoModel::conferenceInfoCanceled);
		inModel([](ConferenceInfoModel &model) { model.cancelConference(); });
		QCOMPARE(canceled.count(), 0);
	}

	// A report while the scheduler holds no meeting keeps the model's own.
	void reportWithoutSchedulerInformation() {
		const auto info = meetingWith({});
		makeModel(info);
		// The callback is called by hand on a scheduler that was never given a meeting.
		// Invitations are switched off first, so that Ready does not lead on to sending them. The
		// callback runs to its end inside this step, so the states can be compared without
		// waiting.
		inModel([&](ConferenceInfoModel &model) {
			model.enableInvite(false);
			const auto scheduler = model.getConferenceScheduler();
			scheduler->onStateChanged(scheduler->mMonitor, State::Ready);
		});
		QCOMPARE(states(), QStringList{"Ready"});
		QCOMPARE(mModel->getConferenceInfo(), info);
	}

	void uriFallsBackToTheScheduler() {
		makeModel(meetingWith({}), false);
		// With neither a URI of its own nor a scheduler to ask, the model answers with an empty
		// string.
		QCOMPARE(inCore<QString>([&] { return mModel->getUri(); }), QString());
		const auto core = fixture().ann();
		// A scheduler that confirmed a meeting before it was attached: no report replaced the
		// model's own copy, which has no URI.
		std::shared_ptr<ConferenceSchedulerModel> scheduler;
		runInCoreThread([&] {
			scheduler = Utils::makeQObject_ptr<ConferenceSchedulerModel>(
			    core->createConferenceScheduler(core->getDefaultAccount()));
			QCOMPARE(scheduler->getUri(), QString());
			scheduler->setInfo(meetingWith({}));
		});
		QTRY_VERIFY_WITH_TIMEOUT(inCore<QString>([&] { return scheduler->getUri(); }).startsWith("sip:meeting-"),
		                         waitLimit(5000));
		runInCoreThread([&] {
			mModel->setConferenceScheduler(scheduler);
			QVERIFY(!mModel->getConferenceInfo()->getUri());
			// The model's own meeting has no URI, as the line above checks, so this value can only
			// come from the scheduler.
			QCOMPARE(mModel->getUri(), scheduler->getUri());
			scheduler.reset();
		});
	}

	void values() {
		makeModel(meetingWith({}), false);
		QSignalSpy invite(mModel.get(), &ConferenceInfoModel::inviteEnabledChanged);
		QSignalSpy organizer(mModel.get(), &ConferenceInfoModel::organizerChanged);
		inModel([](ConferenceInfoModel &model) {
			model.enableInvite(true);
			model.setOrganizer("");
			// 1 000 ms past a whole second is stored as the whole second.
			model.setDateTime(QDateTime::fromMSecsSinceEpoch(1717423201000LL + 999));
		});
		// Invitations are on from the start, so enabling them again is no change, and an empty
		// organizer is not announced either.
		QCOMPARE(invite.count(), 0);
		QCOMPARE(organizer.count(), 0);
		// 1717423201999 ms loses its 999 ms and becomes 1717423201 s; it is not rounded up to the
		// next second.
		QCOMPARE(mModel->getConferenceInfo()->getDateTime(), time_t(1717423201));
		inModel([](ConferenceInfoModel &model) {
			model.setDateTime(QDateTime());
			model.setDuration(90);
			model.setOrganizer("sip:carol@example.org");
		});
		// An invalid date is stored as -1, which the end time below then treats as an ordinary
		// start.
		QCOMPARE(mModel->getConferenceInfo()->getDateTime(), time_t(-1));
		QCOMPARE(organizer.count(), 1);
		QCOMPARE(mModel->getOrganizerAddress(), QString("sip:carol@example.org"));
		// The start of -1 s plus 90 minutes, 5400 s, ends 5399 s after the epoch.
		QCOMPARE(inCore<QDateTime>([&] { return mModel->getEndTime(); }),
		         QDateTime::fromMSecsSinceEpoch(-1000).addSecs(90 * 60));
	}
};

ORVELLE_TEST(ConferenceInfoModelTest)
#include "ConferenceInfoModelTest.moc"
