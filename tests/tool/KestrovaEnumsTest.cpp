/*
 * Pins this project's enums to the numbers of the core's enums, then checks the texts, the parsing
 * and the choice lists built on them. One static table pairs the enumerators and holds the results
 * of converting each pair in both directions; one test compares the numbers row by row, and
 * another uses the meta-enums to prove that no enumerator of a listed enum is left out. The other
 * tests call the conversion and text functions directly. Many of the expected texts are English,
 * so the class switches the App to the C locale before its first test, and a test that changes the
 * language has to switch it back.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "tool/EnumsToString.h"
#include "tool/KestrovaEnums.h"

#include <QMetaEnum>
#include <QtTest>

using namespace KestrovaEnums;

// Enums are compared as numbers: KestrovaEnums::toString, found by argument-dependent lookup,
// would replace QTest's own printing of them.

namespace {
// One enumerator of ours beside the core's enumerator of the same meaning (written out by name,
// so a value that moves on either side shows here), with the conversions both ways.
struct Counterpart {
	// Our enumerator as written in the table, such as "CallState::Idle". The macro's # operator
	// makes it a string literal, so the pointer stays valid for the whole run; it becomes the name
	// of the data row and so identifies the enumerator in a failure report.
	const char *name;
	// Describes the whole enum the enumerator belongs to, not just this value. Rows of the same
	// enum repeat it, and everyEnumeratorHasACounterpart reads the complete list of keys from it.
	// QMetaEnum::fromType compiles only for enums known to the meta-object system, so a plain enum
	// cannot be listed here.
	QMetaEnum meta;
	// The number declared on our side, taken by a cast and so independent of the conversion
	// functions.
	int ours;
	// The number of the core's enumerator named beside ours. It comes from the core's headers at
	// build time, so renumbering there shows up after the next build.
	int theirs;
	// The result of toKestrova for our enumerator; has to equal theirs.
	int converted;
	// The result of fromKestrova for the core's enumerator, not for the converted value. Each
	// direction thus starts from a known enumerator, and a mistake in one cannot be cancelled out
	// by the opposite mistake in the other.
	int back;
};

// clang-format off
#define COUNTERPART(Ours, Theirs)                                                                                      \
	Counterpart{#Ours, QMetaEnum::fromType<decltype(Ours)>(), int(Ours), int(Theirs), int(toKestrova(Ours)),          \
				int(fromKestrova(Theirs))}
// clang-format on

const QList<Counterpart> &counterparts() {
	// Built on the first call and kept for the rest of the run, so the row test and the
	// completeness test look at the same entries. When adding an enumerator, name both sides
	// explicitly: deriving one from the other would make the comparison of their numbers
	// meaningless.
	static const QList<Counterpart> table = {
		COUNTERPART(MediaEncryption::None, kestrova::MediaEncryption::None),
		COUNTERPART(MediaEncryption::Srtp, kestrova::MediaEncryption::SRTP),
		COUNTERPART(MediaEncryption::Zrtp, kestrova::MediaEncryption::ZRTP),
		COUNTERPART(MediaEncryption::Dtls, kestrova::MediaEncryption::DTLS),
		COUNTERPART(FriendCapability::None, kestrova::Friend::Capability::None),
		COUNTERPART(FriendCapability::GroupChat, kestrova::Friend::Capability::GroupChat),
		COUNTERPART(FriendCapability::LimeX3Dh, kestrova::Friend::Capability::LimeX3Dh),
		COUNTERPART(FriendCapability::EphemeralMessages, kestrova::Friend::Capability::EphemeralMessages),
		COUNTERPART(EventLogType::None, kestrova::EventLog::Type::None),
		COUNTERPART(EventLogType::ConferenceCreated, kestrova::EventLog::Type::ConferenceCreated),
		COUNTERPART(EventLogType::ConferenceTerminated, kestrova::EventLog::Type::ConferenceTerminated),
		COUNTERPART(EventLogType::ConferenceCallStarted, kestrova::EventLog::Type::ConferenceCallStarted),
		COUNTERPART(EventLogType::ConferenceCallEnded, kestrova::EventLog::Type::ConferenceCallEnded),
		COUNTERPART(EventLogType::ConferenceChatMessage, kestrova::EventLog::Type::ConferenceChatMessage),
		COUNTERPART(EventLogType::ConferenceParticipantAdded, kestrova::EventLog::Type::ConferenceParticipantAdded),
		COUNTERPART(EventLogType::ConferenceParticipantRemoved, kestrova::EventLog::Type::ConferenceParticipantRemoved),
		COUNTERPART(EventLogType::ConferenceParticipantSetAdmin,
					kestrova::EventLog::Type::ConferenceParticipantSetAdmin),
		COUNTERPART(EventLogType::ConferenceParticipantUnsetAdmin,
					kestrova::EventLog::Type::ConferenceParticipantUnsetAdmin),
		COUNTERPART(EventLogType::ConferenceParticipantDeviceAdded,
					kestrova::EventLog::Type::ConferenceParticipantDeviceAdded),
		COUNTERPART(EventLogType::ConferenceParticipantDeviceRemoved,
					kestrova::EventLog::Type::ConferenceParticipantDeviceRemoved),
		COUNTERPART(EventLogType::ConferenceParticipantDeviceMediaAvailabilityChanged,
					kestrova::EventLog::Type::ConferenceParticipantDeviceMediaAvailabilityChanged),
		COUNTERPART(EventLogType::ConferenceSubjectChanged, kestrova::EventLog::Type::ConferenceSubjectChanged),
		COUNTERPART(EventLogType::ConferenceAvailableMediaChanged,
					kestrova::EventLog::Type::ConferenceAvailableMediaChanged),
		COUNTERPART(EventLogType::ConferenceSecurityEvent, kestrova::EventLog::Type::ConferenceSecurityEvent),
		COUNTERPART(EventLogType::ConferenceEphemeralMessageLifetimeChanged,
					kestrova::EventLog::Type::ConferenceEphemeralMessageLifetimeChanged),
		COUNTERPART(EventLogType::ConferenceEphemeralMessageEnabled,
					kestrova::EventLog::Type::ConferenceEphemeralMessageEnabled),
		COUNTERPART(EventLogType::ConferenceEphemeralMessageDisabled,
					kestrova::EventLog::Type::ConferenceEphemeralMessageDisabled),
		COUNTERPART(ChatMessageState::StateIdle, kestrova::ChatMessage::State::Idle),
		COUNTERPART(ChatMessageState::StateInProgress, kestrova::ChatMessage::State::InProgress),
		COUNTERPART(ChatMessageState::StateDelivered, kestrova::ChatMessage::State::Delivered),
		COUNTERPART(ChatMessageState::StateNotDelivered, kestrova::ChatMessage::State::NotDelivered),
		COUNTERPART(ChatMessageState::StateFileTransferError, kestrova::ChatMessage::State::FileTransferError),
		COUNTERPART(ChatMessageState::StateFileTransferDone, kestrova::ChatMessage::State::FileTransferDone),
		COUNTERPART(ChatMessageState::StateDeliveredToUser, kestrova::ChatMessage::State::DeliveredToUser),
		COUNTERPART(ChatMessageState::StateDisplayed, kestrova::ChatMessage::State::Displayed),
		COUNTERPART(ChatMessageState::StateFileTransferInProgress,
					kestrova::ChatMessage::State::FileTransferInProgress),
		COUNTERPART(ChatMessageState::StatePendingDelivery, kestrova::ChatMessage::State::PendingDelivery),
		COUNTERPART(ChatMessageState::StateFileTransferCancelling,
					kestrova::ChatMessage::State::FileTransferCancelling),
		COUNTERPART(ChatRoomState::None, kestrova::ChatRoom::State::None),
		COUNTERPART(ChatRoomState::Instantiated, kestrova::ChatRoom::State::Instantiated),
		COUNTERPART(ChatRoomState::CreationPending, kestrova::ChatRoom::State::CreationPending),
		COUNTERPART(ChatRoomState::Created, kestrova::ChatRoom::State::Created),
		COUNTERPART(ChatRoomState::CreationFailed, kestrova::ChatRoom::State::CreationFailed),
		COUNTERPART(ChatRoomState::TerminationPending, kestrova::ChatRoom::State::TerminationPending),
		COUNTERPART(ChatRoomState::Terminated, kestrova::ChatRoom::State::Terminated),
		COUNTERPART(ChatRoomState::TerminationFailed, kestrova::ChatRoom::State::TerminationFailed),
		COUNTERPART(ChatRoomState::Deleted, kestrova::ChatRoom::State::Deleted),
		COUNTERPART(CallState::Idle, kestrova::Call::State::Idle),
		COUNTERPART(CallState::IncomingReceived, kestrova::Call::State::IncomingReceived),
		COUNTERPART(CallState::PushIncomingReceived, kestrova::Call::State::PushIncomingReceived),
		COUNTERPART(CallState::OutgoingInit, kestrova::Call::State::OutgoingInit),
		COUNTERPART(CallState::OutgoingProgress, kestrova::Call::State::OutgoingProgress),
		COUNTERPART(CallState::OutgoingRinging, kestrova::Call::State::OutgoingRinging),
		COUNTERPART(CallState::OutgoingEarlyMedia, kestrova::Call::State::OutgoingEarlyMedia),
		COUNTERPART(CallState::Connected, kestrova::Call::State::Connected),
		COUNTERPART(CallState::StreamsRunning, kestrova::Call::State::StreamsRunning),
		COUNTERPART(CallState::Pausing, kestrova::Call::State::Pausing),
		COUNTERPART(CallState::Paused, kestrova::Call::State::Paused),
		COUNTERPART(CallState::Resuming, kestrova::Call::State::Resuming),
		COUNTERPART(CallState::Referred, kestrova::Call::State::Referred),
		COUNTERPART(CallState::Error, kestrova::Call::State::Error),
		COUNTERPART(CallState::End, kestrova::Call::State::End),
		COUNTERPART(CallState::PausedByRemote, kestrova::Call::State::PausedByRemote),
		COUNTERPART(CallState::UpdatedByRemote, kestrova::Call::State::UpdatedByRemote),
		COUNTERPART(CallState::IncomingEarlyMedia, kestrova::Call::State::IncomingEarlyMedia),
		COUNTERPART(CallState::Updating, kestrova::Call::State::Updating),
		COUNTERPART(CallState::Released, kestrova::Call::State::Released),
		COUNTERPART(CallState::EarlyUpdatedByRemote, kestrova::Call::State::EarlyUpdatedByRemote),
		COUNTERPART(CallState::EarlyUpdating, kestrova::Call::State::EarlyUpdating),
		COUNTERPART(CallStatus::Declined, kestrova::Call::Status::Declined),
		COUNTERPART(CallStatus::Missed, kestrova::Call::Status::Missed),
		COUNTERPART(CallStatus::Success, kestrova::Call::Status::Success),
		COUNTERPART(CallStatus::Aborted, kestrova::Call::Status::Aborted),
		COUNTERPART(CallStatus::EarlyAborted, kestrova::Call::Status::EarlyAborted),
		COUNTERPART(CallStatus::AcceptedElsewhere, kestrova::Call::Status::AcceptedElsewhere),
		COUNTERPART(CallStatus::DeclinedElsewhere, kestrova::Call::Status::DeclinedElsewhere),
		COUNTERPART(SecurityLevel::None, kestrova::SecurityLevel::None),
		COUNTERPART(SecurityLevel::Unsafe, kestrova::SecurityLevel::Unsafe),
		COUNTERPART(SecurityLevel::EndToEndEncrypted, kestrova::SecurityLevel::EndToEndEncrypted),
		COUNTERPART(SecurityLevel::EndToEndEncryptedAndVerified, kestrova::SecurityLevel::EndToEndEncryptedAndVerified),
		COUNTERPART(SecurityLevel::PointToPointEncrypted, kestrova::SecurityLevel::PointToPointEncrypted),
		COUNTERPART(ConferenceSecurityLevel::None, kestrova::Conference::SecurityLevel::None),
		COUNTERPART(ConferenceSecurityLevel::PointToPoint, kestrova::Conference::SecurityLevel::PointToPoint),
		COUNTERPART(ConferenceSecurityLevel::EndToEnd, kestrova::Conference::SecurityLevel::EndToEnd),
		COUNTERPART(CallDir::Outgoing, kestrova::Call::Dir::Outgoing),
		COUNTERPART(CallDir::Incoming, kestrova::Call::Dir::Incoming),
		COUNTERPART(Reason::None, kestrova::Reason::None),
		COUNTERPART(Reason::NoResponse, kestrova::Reason::NoResponse),
		COUNTERPART(Reason::Forbidden, kestrova::Reason::Forbidden),
		COUNTERPART(Reason::Declined, kestrova::Reason::Declined),
		COUNTERPART(Reason::NotFound, kestrova::Reason::NotFound),
		COUNTERPART(Reason::NotAnswered, kestrova::Reason::NotAnswered),
		COUNTERPART(Reason::Busy, kestrova::Reason::Busy),
		COUNTERPART(Reason::UnsupportedContent, kestrova::Reason::UnsupportedContent),
		COUNTERPART(Reason::BadEvent, kestrova::Reason::BadEvent),
		COUNTERPART(Reason::IOError, kestrova::Reason::IOError),
		COUNTERPART(Reason::DoNotDisturb, kestrova::Reason::DoNotDisturb),
		COUNTERPART(Reason::Unauthorized, kestrova::Reason::Unauthorized),
		COUNTERPART(Reason::NotAcceptable, kestrova::Reason::NotAcceptable),
		COUNTERPART(Reason::NoMatch, kestrova::Reason::NoMatch),
		COUNTERPART(Reason::MovedPermanently, kestrova::Reason::MovedPermanently),
		COUNTERPART(Reason::Gone, kestrova::Reason::Gone),
		COUNTERPART(Reason::TemporarilyUnavailable, kestrova::Reason::TemporarilyUnavailable),
		COUNTERPART(Reason::AddressIncomplete, kestrova::Reason::AddressIncomplete),
		COUNTERPART(Reason::NotImplemented, kestrova::Reason::NotImplemented),
		COUNTERPART(Reason::BadGateway, kestrova::Reason::BadGateway),
		COUNTERPART(Reason::SessionIntervalTooSmall, kestrova::Reason::SessionIntervalTooSmall),
		COUNTERPART(Reason::ServerTimeout, kestrova::Reason::ServerTimeout),
		COUNTERPART(Reason::Unknown, kestrova::Reason::Unknown),
		COUNTERPART(Reason::Transferred, kestrova::Reason::Transferred),
		COUNTERPART(Reason::ConditionalRequestFailed, kestrova::Reason::ConditionalRequestFailed),
		COUNTERPART(Reason::SasCheckRequired, kestrova::Reason::SasCheckRequired),
		COUNTERPART(ConferenceInfoState::New, kestrova::ConferenceInfo::State::New),
		COUNTERPART(ConferenceInfoState::Updated, kestrova::ConferenceInfo::State::Updated),
		COUNTERPART(ConferenceInfoState::Cancelled, kestrova::ConferenceInfo::State::Cancelled),
		COUNTERPART(ConferenceSchedulerState::Idle, kestrova::ConferenceScheduler::State::Idle),
		COUNTERPART(ConferenceSchedulerState::Error, kestrova::ConferenceScheduler::State::Error),
		COUNTERPART(ConferenceSchedulerState::AllocationPending,
					kestrova::ConferenceScheduler::State::AllocationPending),
		COUNTERPART(ConferenceSchedulerState::Ready, kestrova::ConferenceScheduler::State::Ready),
		COUNTERPART(ConferenceSchedulerState::Updating, kestrova::ConferenceScheduler::State::Updating),
		COUNTERPART(MagicSearchAggregation::Friend, kestrova::MagicSearch::Aggregation::Friend),
		COUNTERPART(MagicSearchAggregation::None, kestrova::MagicSearch::Aggregation::None),
		COUNTERPART(MagicSearchSource::None, kestrova::MagicSearch::Source::None),
		COUNTERPART(MagicSearchSource::Friends, kestrova::MagicSearch::Source::Friends),
		COUNTERPART(MagicSearchSource::CallLogs, kestrova::MagicSearch::Source::CallLogs),
		COUNTERPART(MagicSearchSource::LdapServers, kestrova::MagicSearch::Source::LdapServers),
		COUNTERPART(MagicSearchSource::ChatRooms, kestrova::MagicSearch::Source::ChatRooms),
		COUNTERPART(MagicSearchSource::Request, kestrova::MagicSearch::Source::Request),
		COUNTERPART(MagicSearchSource::FavoriteFriends, kestrova::MagicSearch::Source::FavoriteFriends),
		COUNTERPART(MagicSearchSource::ConferencesInfo, kestrova::MagicSearch::Source::ConferencesInfo),
		COUNTERPART(MagicSearchSource::RemoteCardDAV, kestrova::MagicSearch::Source::RemoteCardDAV),
		COUNTERPART(MagicSearchSource::All, kestrova::MagicSearch::Source::All),
		COUNTERPART(ParticipantDeviceState::Joining, kestrova::ParticipantDevice::State::Joining),
		COUNTERPART(ParticipantDeviceState::Present, kestrova::ParticipantDevice::State::Present),
		COUNTERPART(ParticipantDeviceState::Leaving, kestrova::ParticipantDevice::State::Leaving),
		COUNTERPART(ParticipantDeviceState::Left, kestrova::ParticipantDevice::State::Left),
		COUNTERPART(ParticipantDeviceState::ScheduledForJoining,
					kestrova::ParticipantDevice::State::ScheduledForJoining),
		COUNTERPART(ParticipantDeviceState::ScheduledForLeaving,
					kestrova::ParticipantDevice::State::ScheduledForLeaving),
		COUNTERPART(ParticipantDeviceState::OnHold, kestrova::ParticipantDevice::State::OnHold),
		COUNTERPART(ParticipantDeviceState::Alerting, kestrova::ParticipantDevice::State::Alerting),
		COUNTERPART(ParticipantDeviceState::MutedByFocus, kestrova::ParticipantDevice::State::MutedByFocus),
		COUNTERPART(ParticipantRole::Speaker, kestrova::Participant::Role::Speaker),
		COUNTERPART(ParticipantRole::Listener, kestrova::Participant::Role::Listener),
		COUNTERPART(ParticipantRole::Unknown, kestrova::Participant::Role::Unknown),
		COUNTERPART(TunnelMode::Disable, kestrova::Tunnel::Mode::Disable),
		COUNTERPART(TunnelMode::Enable, kestrova::Tunnel::Mode::Enable),
		COUNTERPART(TunnelMode::Auto, kestrova::Tunnel::Mode::Auto),
		COUNTERPART(RecorderState::Closed, kestrova::Recorder::State::Closed),
		COUNTERPART(RecorderState::Paused, kestrova::Recorder::State::Paused),
		COUNTERPART(RecorderState::Running, kestrova::Recorder::State::Running),
		COUNTERPART(RegistrationState::None, kestrova::RegistrationState::None),
		COUNTERPART(RegistrationState::Progress, kestrova::RegistrationState::Progress),
		COUNTERPART(RegistrationState::Ok, kestrova::RegistrationState::Ok),
		COUNTERPART(RegistrationState::Cleared, kestrova::RegistrationState::Cleared),
		COUNTERPART(RegistrationState::Failed, kestrova::RegistrationState::Failed),
		COUNTERPART(RegistrationState::Refreshing, kestrova::RegistrationState::Refreshing),
		COUNTERPART(TransportType::Dtls, kestrova::TransportType::Dtls),
		COUNTERPART(TransportType::Tcp, kestrova::TransportType::Tcp),
		COUNTERPART(TransportType::Tls, kestrova::TransportType::Tls),
		COUNTERPART(TransportType::Udp, kestrova::TransportType::Udp),
		COUNTERPART(VideoSourceScreenSharingType::VideoSourceScreenSharingTypeArea,
					kestrova::VideoSourceScreenSharingType::Area),
		COUNTERPART(VideoSourceScreenSharingType::VideoSourceScreenSharingTypeDisplay,
					kestrova::VideoSourceScreenSharingType::Display),
		COUNTERPART(VideoSourceScreenSharingType::VideoSourceScreenSharingTypeWindow,
					kestrova::VideoSourceScreenSharingType::Window),
	};
	return table;
}

#undef COUNTERPART
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before and
// cleanupTestCase after all of them. A slot ending in _data supplies the rows for the slot of the
// same name without that ending, which then runs once per row.
class KestrovaEnumsTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		// English only, whatever the machine's language.
		App::getInstance()->initLocale(QLocale::c(), Constants::LanguagePath);
	}
	// Calls initLocale with its default arguments, so that the C locale forced for these tests
	// does not stay in place after the class has finished.
	void cleanupTestCase() {
		App::getInstance()->initLocale();
	}

	// Each pair becomes a row of its own, so one mismatch is reported under the enumerator's name
	// and the remaining rows still run.
	void coreCounterpartsKeepTheirNumbers_data() {
		QTest::addColumn<int>("ours");
		QTest::addColumn<int>("theirs");
		QTest::addColumn<int>("converted");
		QTest::addColumn<int>("back");
		for (const Counterpart &row : counterparts())
			QTest::newRow(row.name) << row.ours << row.theirs << row.converted << row.back;
	}
	void coreCounterpartsKeepTheirNumbers() {
		QFETCH(int, ours);
		QFETCH(int, theirs);
		QFETCH(int, converted);
		QFETCH(int, back);
		// The three checks separate the causes: numbers that drifted apart, a wrong toKestrova, a
		// wrong fromKestrova. If ours were 4 and theirs 5 while both conversions matched them by
		// meaning, the last two would hold, yet the row still fails here, because equal numbers
		// are demanded and not just a working conversion.
		QCOMPARE(ours, theirs);
		QCOMPARE(converted, theirs);
		QCOMPARE(back, ours);
	}

	// An enumerator added on our side without its counterpart above would go unchecked.
	void everyEnumeratorHasACounterpart() {
		// For each enum name, the numbers that the table covers.
		QHash<QByteArray, QSet<int>> listed;
		// One meta-enum for each enum name; the table's many rows of one enum collapse into a
		// single entry.
		QHash<QByteArray, QMetaEnum> metas;
		for (const Counterpart &row : counterparts()) {
			// The index operator creates an empty set when an enum is met for the first time, so
			// no separate setup is needed.
			listed[row.meta.name()].insert(row.ours);
			metas.insert(row.meta.name(), row.meta);
		}
		// The number of distinct enums in the table. The loop below only knows enums that have at
		// least one row, so an enum whose rows were all removed would pass unnoticed without this
		// count. Adding rows for a new enum means raising it.
		QCOMPARE(metas.size(), 22);
		// Coverage is decided by number: two keys that share a value are both satisfied by one
		// row. A missing one is reported by enum and key, in the form "CallState::Idle". The const
		// view keeps the range loop from detaching the hash.
		for (const QMetaEnum &meta : std::as_const(metas))
			for (int i = 0; i < meta.keyCount(); ++i)
				QVERIFY2(listed[meta.name()].contains(meta.value(i)),
						 qPrintable(QString("%1::%2").arg(meta.name(), meta.key(i))));
	}

	// Layouts cannot follow the table's rule of equal numbers both ways, since two of ours,
	// AudioOnly and Grid, end up as the core's Grid. Once converted, nothing in the value tells
	// them apart, so code that needs to know about audio only has to remember it before
	// converting.
	void audioOnlyLayoutBecomesGrid() {
		QCOMPARE(int(toKestrova(ConferenceLayout::AudioOnly)), int(kestrova::Conference::Layout::Grid));
		QCOMPARE(int(toKestrova(ConferenceLayout::Grid)), int(kestrova::Conference::Layout::Grid));
		QCOMPARE(int(toKestrova(ConferenceLayout::ActiveSpeaker)), int(kestrova::Conference::Layout::ActiveSpeaker));
		QCOMPARE(int(fromKestrova(kestrova::Conference::Layout::ActiveSpeaker)), int(ConferenceLayout::ActiveSpeaker));
	}

	// The levels are written as plain numbers, so a change in the core's values fails here even if
	// the conversion follows it.
	void logLevels_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<int>("level");
		QTest::addColumn<int>("back");
		QTest::newRow("debug") << int(QtDebugMsg) << 1 << int(QtDebugMsg);
		QTest::newRow("info") << int(QtInfoMsg) << 4 << int(QtInfoMsg);
		QTest::newRow("warning") << int(QtWarningMsg) << 8 << int(QtWarningMsg);
		QTest::newRow("critical") << int(QtCriticalMsg) << 16 << int(QtCriticalMsg);
		QTest::newRow("fatal") << int(QtFatalMsg) << 32 << int(QtFatalMsg);
		// QtMsgType runs from 0 to 4, so 7 is none of its values. It becomes level 2, and level 2
		// comes back as QtInfoMsg rather than 7. As level 4 comes back as QtInfoMsg too, the way
		// back is not one to one.
		QTest::newRow("unknown type") << 7 << 2 << int(QtInfoMsg);
	}
	void logLevels() {
		QFETCH(int, type);
		QFETCH(int, level);
		QFETCH(int, back);
		QCOMPARE(int(toKestrova(QtMsgType(type))), level);
		// Starts from the row's expected level and not from the result above, so this direction is
		// checked on its own.
		QCOMPARE(int(fromKestrova(kestrova::LogLevel(level))), back);
	}

	void transportFromText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<TransportType>("expected");
		// These three spellings show that letter case does not matter; "dTlS" below repeats it for
		// a mixed form.
		QTest::newRow("tls") << "tls" << TransportType::Tls;
		QTest::newRow("Tls") << "Tls" << TransportType::Tls;
		QTest::newRow("TLS") << "TLS" << TransportType::Tls;
		QTest::newRow("tcp") << "tcp" << TransportType::Tcp;
		QTest::newRow("dtls") << "dTlS" << TransportType::Dtls;
		QTest::newRow("udp") << "udp" << TransportType::Udp;
		// Text that matches no transport is not reported as an error but gives Udp. The same goes
		// for the next two rows: " tcp" fails to match because of its leading blank, and an empty
		// text matches nothing.
		QTest::newRow("unknown") << "SIP" << TransportType::Udp;
		QTest::newRow("blank not trimmed") << " tcp" << TransportType::Udp;
		QTest::newRow("empty") << "" << TransportType::Udp;
	}
	void transportFromText() {
		QFETCH(QString, text);
		QFETCH(TransportType, expected);
		// Starts with a value other than the fallback: if fromString left the variable alone for
		// unknown text, the rows that expect Udp would fail instead of passing by luck.
		TransportType transport = TransportType::Dtls;
		fromString(text, &transport);
		QCOMPARE(int(transport), int(expected));
	}

	void presenceText() {
		QCOMPARE(int(fromString(QStringLiteral("Away"))), int(Presence::Away));
		// Unlike the transport names, presence names must match in letter case, and a miss gives
		// Undefined. So "Away" is recognised and "away" is not.
		QCOMPARE(int(fromString(QStringLiteral("away"))), int(Presence::Undefined));
		QCOMPARE(int(fromString(QStringLiteral("DoNotDisturb"))), int(Presence::DoNotDisturb));
		// A null string takes the same way as unknown text.
		QCOMPARE(int(fromString(QString())), int(Presence::Undefined));
		QCOMPARE(toString(Presence::Away), QStringLiteral("Away"));
		// A number outside the enum has no text. QString treats null and empty as equal, so this
		// comparison accepts either.
		QCOMPARE(toString(Presence(42)), QString());
	}

	void displayTexts() {
		QCOMPARE(toString(MediaEncryption::Zrtp), QStringLiteral("Post quantum ZRTP"));
		// A cast can carry any number into these functions, so each has to answer for values it
		// has no name for. Encryption, message state and call status give an empty text for them.
		QCOMPARE(toString(MediaEncryption(7)), QString());
		QCOMPARE(toString(ChatMessageState::StateFileTransferInProgress), QStringLiteral("file transfer in progress"));
		// The text is a wording for the user and not the enumerator's name: StateDisplayed reads
		// as "read". Code must not try to get the enumerator back from it.
		QCOMPARE(toString(ChatMessageState::StateDisplayed), QStringLiteral("read"));
		QCOMPARE(toString(ChatMessageState(11)), QString());
		QCOMPARE(toString(ConferenceLayout::ActiveSpeaker), QStringLiteral("Active speaker"));
		// Layouts differ from the other enums here: an unknown number is shown as "Audio only" and
		// not as an empty text. choiceLists relies on the same answer for the number 9.
		QCOMPARE(toString(ConferenceLayout(5)), QStringLiteral("Audio only"));
		QCOMPARE(toString(CallDir::Incoming), QStringLiteral("Incoming"));
		// Call statuses show the enumerator's name as it is, in one word, where a layout reads
		// "Active speaker" with a blank.
		QCOMPARE(toString(CallStatus::AcceptedElsewhere), QStringLiteral("AcceptedElsewhere"));
		QCOMPARE(toString(CallStatus(9)), QString());
		// This overload takes the core's own enum, so a value from the core can be shown without
		// converting it first.
		QCOMPARE(toString(kestrova::Conference::SecurityLevel::PointToPoint), QStringLiteral("Point to point"));
		QCOMPARE(toString(TransportType::Dtls), QStringLiteral("DTLS"));
	}

	void statusTextIsNotTranslated() {
		App *app = App::getInstance();
		// French is loaded to tell the two kinds of text apart: the status stays "Declined" in any
		// case, while the direction turns into "Sortant". The second comparison also proves that
		// the French translation was really in use, without which the first would show nothing.
		app->initLocale(QLocale("fr_FR"), Constants::LanguagePath);
		QCOMPARE(toString(CallStatus::Declined), QStringLiteral("Declined"));
		QCOMPARE(toString(CallDir::Outgoing), QStringLiteral("Sortant"));
		// The slots after this one expect English again, such as "None" in choiceLists and
		// "Outgoing" in enumsToStringForQml. The comparison that follows confirms that the switch
		// back took effect on the texts.
		app->initLocale(QLocale::c(), Constants::LanguagePath);
		QCOMPARE(toString(CallDir::Outgoing), QStringLiteral("Outgoing"));
	}

	void choiceLists() {
		// An unknown encryption gives a map without any keys, not an entry with an empty name.
		QCOMPARE(toVariant(MediaEncryption(7)), QVariantMap());
		// Zrtp is given before None, against their numeric order, to show that the list keeps the
		// caller's order and does not sort.
		const QVariantList encryptions = mediaEncryptionsToVariant({MediaEncryption::Zrtp, MediaEncryption::None});
		QCOMPARE(encryptions.size(), 2);
		const QVariantMap first = encryptions[0].toMap();
		// The id is stored as the enum type itself and not as an int, yet it still converts to a
		// number: Zrtp reads as 2 through toInt. Both readings are pinned, so storing a bare int
		// would fail at this line although the number stayed right.
		QCOMPARE(first.value("id").metaType(), QMetaType::fromType<MediaEncryption>());
		QCOMPARE(int(first.value("id").value<MediaEncryption>()), int(MediaEncryption::Zrtp));
		QCOMPARE(first.value("id").toInt(), 2);
		QCOMPARE(first.value("display_name").toString(), QStringLiteral("Post quantum ZRTP"));
		QCOMPARE(encryptions[1].toMap().value("display_name").toString(), QStringLiteral("None"));

		// The input holds a duplicate and the unknown number 9. All four entries must come out, so
		// positions in the result match positions in the input.
		const QVariantList layouts = conferenceLayoutsToVariant(
			{ConferenceLayout::Grid, ConferenceLayout::Grid, ConferenceLayout(9), ConferenceLayout::ActiveSpeaker});
		QCOMPARE(layouts.size(), 4); // duplicates kept, no value dropped
		QCOMPARE(layouts[2].toMap().value("display_name").toString(), QStringLiteral("Audio only"));
		// The unknown layout keeps its own number as id even though its text is that of another
		// layout. Compare entries by id, since the display name is not unique.
		QCOMPARE(layouts[2].toMap().value("id").toInt(), 9);
		QVERIFY(mediaEncryptionsToVariant({}).isEmpty());
	}

	void metaTypesAreRegisteredByName() {
		// Has to run before the lookups below: QMetaType::fromName only finds types that have been
		// registered under that name.
		registerMetaTypes();
		QVERIFY(QMetaType::fromName("KestrovaEnums::CallState").isValid());
		QVERIFY(QMetaType::fromName("KestrovaEnums::Presence").isValid());
		QCOMPARE(QString(KestrovaEnums::staticMetaObject.className()), QStringLiteral("KestrovaEnums"));
		// The index is -1 when the class info is absent, so it is checked before it is used. With
		// this setting at "false", QML reaches the values of enum classes only through the enum's
		// name.
		const int info = KestrovaEnums::staticMetaObject.indexOfClassInfo("RegisterEnumClassesUnscoped");
		QVERIFY(info >= 0);
		QCOMPARE(QString(KestrovaEnums::staticMetaObject.classInfo(info).value()), QStringLiteral("false"));
		// Counts enums, not their values. It is five more than the 22 of the counterpart table, so
		// an enum added to the namespace changes this number even when it has no counterpart in
		// the core.
		QCOMPARE(KestrovaEnums::staticMetaObject.enumeratorCount(), 27);
	}

	void enumsToStringForQml() {
		// Created directly, without a QML engine, as its methods are ordinary calls. "Outgoing" is
		// a translated text and depends on the C locale being active, while "Missed" would read
		// the same in any language.
		EnumsToString texts;
		QCOMPARE(texts.dirToString(CallDir::Outgoing), QStringLiteral("Outgoing"));
		QCOMPARE(texts.statusToString(CallStatus::Missed), QStringLiteral("Missed"));
	}
};

ORVELLE_TEST(KestrovaEnumsTest)
#include "KestrovaEnumsTest.moc"
