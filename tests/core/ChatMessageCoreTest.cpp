// The chat message mirror: what it reads of a message when it is built, its reaction groups and
// delivery groups, the events of another core reaching it, the read-marking rule, the history
// insertion of a first send and the deletion popup.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "core/chat/ChatList.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "model/chat/ChatMessageModel.h"

#include "WaitLimit.h"
#include <QQuickWindow>
#include <QVariantMap>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using MessageState = KestrovaEnums::ChatMessageState;

namespace {
QList<Reaction> reactionsOf(const QStringList &pairs) { // "body|address"
	QList<Reaction> reactions;
	for (const QString &pair : pairs)
		reactions.append({pair.section('|', 0, 0), pair.section('|', 1)});
	return reactions;
}

// Writes each group as "name=count", for example "👍=2" or "read=2", so that content and order are
// compared in one go. The key selects what names the group: "body" for reactions, "state" for
// delivery reports.
QStringList groupsOf(const QList<QVariant> &groups, const char *key) {
	QStringList result;
	for (const QVariant &group : groups) {
		const QVariantMap map = group.toMap();
		const QVariant value = map[key];
		// canConvert alone would also accept other types that can be turned into the enumeration,
		// so the exact type is checked too. Anything else, such as the body of a reaction, is
		// taken as text.
		const QString name = value.canConvert<MessageState>() && value.metaType() == QMetaType::fromType<MessageState>()
		                         ? KestrovaEnums::toString(value.value<MessageState>())
		                         : value.toString();
		// Both arguments go into a single arg call, which replaces them in one pass. Chained calls
		// would take a body of "%2" for the place of the count; this way it gives "%2=1".
		result << QString("%1=%2").arg(name, QString::number(map["count"].toInt()));
	}
	return result;
}

// Without a name the content keeps the one it has from its path. Giving one lets two files in
// different folders be sent under the same name.
std::shared_ptr<kestrova::Content> fileAt(const QString &path, const char *name = nullptr) {
	auto content = std::make_shared<kestrova::Content>(path.toStdString());
	if (name) content->setName(name);
	return content;
}

} // namespace

class ChatMessageCoreTest : public ChatMirrorTestCase {
	Q_OBJECT
	QSharedPointer<ChatMessageCore> messageMirror(const std::shared_ptr<kestrova::ChatMessage> &message) {
		return mirror<ChatMessageCore>(message);
	}
	// A different path for each index, so that a test can tell which of several recordings it was
	// given. Only the path is used; no file is written.
	QString voicePath(int index) {
		return fixture().driver().path(QString("voice%1.wav").arg(index));
	}

private slots:
	void constructionReadsTheMessage_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<bool>("retractable");
		QTest::addColumn<bool>("editable");
		QTest::addColumn<bool>("remote");
		// A message can be retracted and edited by its sender while the room accepts messages:
		// leaving the room takes both away, and a received message never had them.
		QTest::newRow("own message") << "own" << true << true << false;
		QTest::newRow("own message, read-only room") << "own, room left" << false << false << false;
		QTest::newRow("received message") << "received" << false << false << true;
	}
	void constructionReadsTheMessage() {
		QFETCH(QString, kind);
		QFETCH(bool, retractable);
		QFETCH(bool, editable);
		QFETCH(bool, remote);
		std::shared_ptr<kestrova::ChatMessage> message;
		if (kind == "received") {
			const auto core = fixture().ann();
			// The simulated peer sends straight to Ann's core, and the message returned is the one
			// that gets mirrored as received.
			message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
				return kestrova::sim::peer("sip:carol@remote.org")->sendMessage(core, "sip:ann@example.org", "hello");
			});
		} else {
			// Bob's core is asked for before the room is created, because the room invites his
			// address.
			fixture().bob();
			const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
			message = send(room, "hello");
			// Left after the send but before the mirror is built, since the two permissions are
			// read during construction.
			if (kind.contains("left")) runInCoreThread([&] { room->leave(); });
		}
		const auto made = messageMirror(message);
		QCOMPARE(made->isRetractable(), retractable);
		QCOMPARE(made->isEditable(), editable);
		QCOMPARE(made->isRemoteMessage(), remote);
		QCOMPARE(made->isOutgoing(), !remote);
		QCOMPARE(made->getText(), "hello");
		QCOMPARE(made->getUtf8Text(), "hello");
		QVERIFY(made->hasTextContent());
		QCOMPARE(made->getFromAddress(), remote ? "sip:carol@remote.org" : "sip:ann@example.org");
		QCOMPARE(made->getFromName(), remote ? "carol" : "ann");
		// In this table the own messages are in a group room and the received one is not, so the
		// expectation can be derived from remote.
		QCOMPARE(made->isFromChatGroup(), !remote);
		QCOMPARE(made->getMessageId(), QString::fromStdString(message->getMessageId()));
		// The message counts time in whole seconds, so the date is built from seconds and not from
		// milliseconds.
		QCOMPARE(made->getTimestamp(), QDateTime::fromSecsSinceEpoch(message->getTime()));
		QCOMPARE(made->getTotalReactionsLabel(), "Reactions");
		// The total stays in the list without any reaction, so the labels are never empty and
		// their first entry is the total.
		QCOMPARE(made->getReactionsSingletonAsStrings(), QStringList{"Reactions 0"});
		QCOMPARE(made->thread(), qApp->thread());
		QVERIFY(made->getModel());
	}

	void contentsAndVoiceRecordings_data() {
		QTest::addColumn<QStringList>("contents"); // "voice" or "file", in order
		// A voice recording does not count as a file, although it is added through addFileContent
		// too: "voice only" expects false here.
		QTest::addColumn<bool>("hasFile");
		QTest::addColumn<bool>("isVoice");
		QTest::addColumn<int>("voiceOffered"); // index of the content getVoiceRecordingContent gives; -1: none
		QTest::newRow("voice and file") << QStringList{"voice", "file"} << true << true << 0;
		QTest::newRow("voice only") << QStringList{"voice"} << false << true << 0;
		// With several recordings the later one is offered: for two of them that is index 1, not
		// 0.
		QTest::newRow("two voices: the second") << QStringList{"voice", "voice"} << false << true << 1;
		QTest::newRow("file only") << QStringList{"file"} << true << false << -1;
	}
	void contentsAndVoiceRecordings() {
		QFETCH(QStringList, contents);
		QFETCH(bool, hasFile);
		QFETCH(bool, isVoice);
		QFETCH(int, voiceOffered);
		const auto room = annsRoomWith();
		// The contents are all added before the mirror is built, because its list of contents is
		// read at construction.
		const auto message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			auto made = room->createEmptyMessage();
			for (int i = 0; i < contents.size(); ++i) {
				const QString path = voicePath(i);
				made->addFileContent(contents[i] == "voice"
				                         ? kestrova::Content::createVoiceRecording(path.toStdString(), 1500)
				                         : fileAt(path));
			}
			return made;
		});
		const auto made = messageMirror(message);
		QCOMPARE(made->hasFileContent(), hasFile);
		QCOMPARE(made->isVoiceRecording(), isVoice);
		QCOMPARE(made->getChatMessageContentList().size(), contents.size());
		// The caller owns the handles, so both are held by a unique_ptr and freed at the end of
		// the row.
		std::unique_ptr<ChatMessageContentGui> first(made->getVoiceRecordingContent());
		std::unique_ptr<ChatMessageContentGui> second(made->getVoiceRecordingContent());
		QVERIFY(first && second && first != second); // a new handle at each call
		if (voiceOffered < 0) {
			// Without a recording there is still a handle, but with no core inside. A caller has
			// to check the core; checking the handle for null would not tell.
			QVERIFY(!first->getCoreRaw());
		} else {
			QCOMPARE(first->getCore(), made->getChatMessageContentList().at(voiceOffered));
			QCOMPARE(first->getCoreRaw()->getFilePath(), voicePath(voiceOffered));
		}
	}

	void ephemeralDurationAtConstruction() {
		const auto room = annsRoomWith("sip:dora@remote.org");
		kestrova::sim::peer("sip:dora@remote.org");
		// The lifetime has to be active in the room before the send, because the message takes it
		// over from there.
		runInCoreThread([&] { room->activateEphemeral(60, 0); });
		const auto message = send(room, "soon gone");
		QVERIFY(message->isEphemeral());
		// Not read yet: the whole lifetime.
		QCOMPARE(messageMirror(message)->getEphemeralDuration(), 60);
		// Seen after its end and before the core removed it: below zero.
		kestrova::sim::setEphemeralExpireTime(message, std::time(nullptr) - 30);
		// The expiry was set 30 seconds back, so about -30 is expected. The range from -40 to -21
		// leaves room for a slow run and for the change of the second. A new mirror is needed,
		// since the duration is read at construction.
		const int left = messageMirror(message)->getEphemeralDuration();
		QVERIFY2(left < -20 && left >= -40, qPrintable(QString::number(left)));
	}

	void repliesNameTheirSenderInGroupsOnly_data() {
		QTest::addColumn<bool>("group");
		QTest::newRow("group room") << true;
		QTest::newRow("one-to-one room") << false;
	}
	void repliesNameTheirSenderInGroupsOnly() {
		QFETCH(bool, group);
		fixture().bob();
		// The backend and the group flag change together: a hosted group room in one row, a basic
		// one-to-one room in the other.
		const auto room = fixture().createRoom(chatRoomParams(group ? Backend::Hosted : Backend::Basic, group),
		                                       {"sip:bob@example.org"});
		const auto original = send(room, "first");
		// The reply is only created and not sent; its link to the original exists from creation.
		const auto reply = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			auto made = room->createReplyMessage(original);
			made->addUtf8TextContent("second");
			return made;
		});
		const auto made = messageMirror(reply);
		QVERIFY(made->isReply());
		QCOMPARE(made->getReplyMessageId(), QString::fromStdString(original->getMessageId()));
		QCOMPARE(made->getReplyText(), "first");
		// In a one-to-one room the name is left empty. In a group it is given even when the user
		// answers a message of their own, as here.
		QCOMPARE(made->getRepliedToName(), group ? "ann" : "");

		// The original is gone: the reply keeps its identifier, nothing else.
		runInCoreThread([&] { room->deleteMessage(original); });
		// The first mirror read the original while it still existed, so the loss shows only in a
		// mirror built after the deletion. Being a reply depends on the stored identifier, not on
		// finding the original.
		const auto orphan = messageMirror(reply);
		QVERIFY(orphan->isReply());
		QCOMPARE(orphan->getReplyMessageId(), QString::fromStdString(original->getMessageId()));
		QVERIFY(orphan->getReplyText().isEmpty());
		QVERIFY(orphan->getRepliedToName().isEmpty());
	}

	void reactionGroups_data() {
		QTest::addColumn<QStringList>("reactions"); // "body|address"
		QTest::addColumn<QString>("removed");       // address whose reactions go; empty: none
		QTest::addColumn<QStringList>("groups");
		QTest::addColumn<QStringList>("labels");
		QTest::addColumn<bool>("removalAnnounced");
		const QStringList example{"👍|sip:a@x.org", "❤️|sip:b@x.org", "👍|sip:c@x.org"};
		QTest::newRow("none") << QStringList{} << "" << QStringList{} << QStringList{"Reactions 0"} << false;
		// The groups are ordered by the position of their last reaction. The last "❤️" is at
		// position 1 and the last "👍" at position 2, so "❤️" comes first although "👍" appeared
		// earlier and is more frequent.
		QTest::newRow("last reaction of each body orders the groups")
		    << example << "" << QStringList{"❤️=1", "👍=2"} << QStringList{"Reactions 3", "❤️ 1", "👍 2"}
		    << false;
		// Bodies are compared as exact text: the same emoji with a skin tone opens a second group.
		QTest::newRow("skin tone is another body")
		    << QStringList{"👍|sip:a@x.org", "👍🏽|sip:b@x.org"} << "" << QStringList{"👍=1", "👍🏽=1"}
		    << QStringList{"Reactions 2", "👍 1", "👍🏽 1"} << false;
		// A group that loses its last reaction disappears instead of staying with a count of zero,
		// and the total falls from 3 to 2.
		QTest::newRow("B's reaction removed")
		    << example << "sip:b@x.org" << QStringList{"👍=2"} << QStringList{"Reactions 2", "👍 2"} << true;
		// A peer chooses the body: a "%2" of it is no place for the count.
		QTest::newRow("body holding a placeholder")
		    << QStringList{"%2|sip:a@x.org", "%1|sip:b@x.org"} << "" << QStringList{"%2=1", "%1=1"}
		    << QStringList{"Reactions 2", "%2 1", "%1 1"} << false;
		// When nothing was removed nothing is announced, and groups and total stay as they were.
		QTest::newRow("removing an address without reaction")
		    << example << "sip:z@x.org" << QStringList{"❤️=1", "👍=2"}
		    << QStringList{"Reactions 3", "❤️ 1", "👍 2"} << false;
	}
	void reactionGroups() {
		QFETCH(QStringList, reactions);
		QFETCH(QString, removed);
		QFETCH(QStringList, groups);
		QFETCH(QStringList, labels);
		QFETCH(bool, removalAnnounced);
		const auto room = annsRoomWith();
		const auto made = messageMirror(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("x"); }));
		QSignalSpy changed(made.get(), &ChatMessageCore::messageReactionChanged);
		QSignalSpy regrouped(made.get(), &ChatMessageCore::singletonReactionMapChanged);
		// Reactions are set on the mirror directly, without a peer. One call announces the list
		// once and regroups once.
		made->setReactions(reactionsOf(reactions));
		QCOMPARE(changed.count(), 1);
		QCOMPARE(regrouped.count(), 1);
		// Cleared so that the check below sees only what the removal announces.
		changed.clear();
		if (!removed.isEmpty()) made->removeReaction(removed);
		QCOMPARE(!changed.isEmpty(), removalAnnounced);
		QCOMPARE(groupsOf(made->getReactionsSingleton(), "body"), groups);
		QCOMPARE(made->getReactionsSingletonAsStrings(), labels);
		// The same list again still announces itself and regroups.
		const int before = regrouped.count();
		made->setReactions(made->getReactions());
		QCOMPARE(regrouped.count(), before + 1);
		QCOMPARE(groupsOf(made->getReactionsSingleton(), "body"), groups);
	}

	void deliveryGroups_data() {
		QTest::addColumn<QStringList>("reports"); // "address|state"
		QTest::addColumn<QStringList>("groups");
		QTest::addColumn<QStringList>("labels");
		// These four groups are present in this order even when nobody is in them, so their
		// positions can be relied upon.
		const QStringList zero{"read=0", "received=0", "sent=0", "error=0"};
		QTest::newRow("no report") << QStringList{} << zero << QStringList{"read 0", "received 0", "sent 0", "error 0"};
		// The number behind the bar is the value of the state: the two reports with 7 are counted
		// as read, the one with 6 as received.
		QTest::newRow("two read, one received") << QStringList{"sip:a@x.org|7", "sip:b@x.org|7", "sip:c@x.org|6"}
		                                        << QStringList{"read=2", "received=1", "sent=0", "error=0"}
		                                        << QStringList{"read 2", "received 1", "sent 0", "error 0"};
		// A state outside the four fixed groups gets a group of its own behind them, with the name
		// of the state as its label.
		QTest::newRow("a state of its own, named")
		    << QStringList{"sip:a@x.org|1"} << zero + QStringList{"delivery in progress=1"}
		    << QStringList{"read 0", "received 0", "sent 0", "error 0", "delivery in progress 1"};
		// A report without an address does not open a group for its state, so only the four fixed
		// ones remain.
		QTest::newRow("unnamed participant opens no group")
		    << QStringList{"|1"} << zero << QStringList{"read 0", "received 0", "sent 0", "error 0"};
	}
	void deliveryGroups() {
		QFETCH(QStringList, reports);
		QFETCH(QStringList, groups);
		QFETCH(QStringList, labels);
		const auto room = annsRoomWith();
		const auto made = messageMirror(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("x"); }));
		QList<ImdnStatus> statuses;
		for (const QString &report : reports)
			statuses.append(ImdnStatus(report.section('|', 0, 0), MessageState(report.section('|', 1).toInt()),
			                           QDateTime::currentDateTime()));
		QSignalSpy changed(made.get(), &ChatMessageCore::imdnStatusListChanged);
		made->setImdnStatusList(statuses);
		// The list is announced even when it equals the former one, unlike the single values in
		// settersEmitOnChangeOnly. The repeated call must also not count the reports twice.
		made->setImdnStatusList(statuses);
		QCOMPARE(changed.count(), 2); // also for an equal list
		QCOMPARE(groupsOf(made->getImdnStatusAsSingletons(), "state"), groups);
		QCOMPARE(made->getImdnStatusListLabels(), labels);
		// The state has to stay in the map as the enumeration itself, neither a number nor a text,
		// so that a reader can compare it with the enumeration's values.
		for (const QVariant &group : made->getImdnStatusAsSingletons())
			QCOMPARE(group.toMap()["state"].metaType(), QMetaType::fromType<MessageState>());
	}

	void settersEmitOnChangeOnly() {
		const auto room = annsRoomWith();
		const auto made = messageMirror(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("x"); }));
		QSignalSpy read(made.get(), &ChatMessageCore::isReadChanged);
		QSignalSpy state(made.get(), &ChatMessageCore::messageStateChanged);
		QSignalSpy own(made.get(), &ChatMessageCore::messageReactionChanged);
		// These two calls pass the current values and must stay silent. The next two change
		// something, so each signal is counted once.
		made->setIsRead(made->isRead());
		made->setMessageState(made->getMessageState());
		made->setIsRead(!made->isRead());
		made->setMessageState(MessageState::StateDisplayed);
		// Three calls, two signals: the repeated "❤️" changes nothing. The user's own reaction is
		// announced by the same signal as the whole list.
		made->setOwnReaction("❤️");
		made->setOwnReaction("❤️");
		made->setOwnReaction("👍");
		QCOMPARE(read.count(), 1);
		QCOMPARE(state.count(), 1);
		QCOMPARE(own.count(), 2);
		QCOMPARE(made->getOwnReaction(), "👍");
	}

	void anotherCoreReactsAndReads() {
		// Both rooms are set up before the send, so that Bob's history holds a copy of the message
		// for him to react to.
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto sent = send(annRoom, "hi");
		const auto made = messageMirror(sent);
		QCOMPARE(int(made->getMessageState()), int(MessageState::StateDeliveredToUser));
		// Bob's copy is another object in another core. What happens to it below has to travel to
		// Ann's mirror through the cores.
		const auto theirs = bobRoom->getLastMessageInHistory();

		runInCoreThread([&] { theirs->createReaction("👍")->send(); });
		settle();
		QCOMPARE(made->getReactions(), reactionsOf({"👍|sip:bob@example.org"}));
		QCOMPARE(made->getReactionsSingletonAsStrings(), (QStringList{"Reactions 1", "👍 1"}));
		// A reaction of somebody else must not be taken for the user's own.
		QVERIFY(made->getOwnReaction().isEmpty());
		// A reaction with an empty body withdraws the one sent before, so Ann's list becomes empty
		// rather than gaining an entry.
		runInCoreThread([&] { theirs->createReaction("")->send(); });
		settle();
		QVERIFY(made->getReactions().isEmpty());
		QCOMPARE(made->getReactionsSingletonAsStrings(), QStringList{"Reactions 0"});

		// Reading the room at Bob's side sends a report back. It moves the state of Ann's message
		// to displayed and also appears, under Bob's address, in the list of reports.
		runInCoreThread([&] { bobRoom->markAsRead(); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(int(made->getMessageState()), int(MessageState::StateDisplayed), waitLimit(5000));
		QCOMPARE(made->getImdnStatusList().size(), 1);
		QCOMPARE(made->getImdnStatusList().first().address, "sip:bob@example.org");
		QCOMPARE(int(made->getImdnStatusList().first().state), int(MessageState::StateDisplayed));
		QCOMPARE(made->getImdnStatusListLabels().first(), "read 1");
	}

	void anotherCoreEditsAndRetracts() {
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto original = send(bobRoom, "typo");
		// Ann's received copy is mirrored before the edits, so they have to reach a mirror that
		// already exists.
		const auto made = messageMirror(annRoom->getLastMessageInHistory());
		QCOMPARE(made->getText(), "typo");
		QSignalSpy edited(made.get(), &ChatMessageCore::edited);
		for (const char *text : {"fixed", "fixed again"}) {
			runInCoreThread([&] {
				// Both replacements refer to the original message and not to the preceding
				// replacement; each one must be announced once at Ann's mirror.
				auto replacing = bobRoom->createReplacesMessage(original);
				replacing->addUtf8TextContent(text);
				replacing->send();
			});
			settle();
		}
		QCOMPARE(edited.count(), 2);
		QVERIFY(made->isEdited());

		QSignalSpy retracted(made.get(), &ChatMessageCore::isRetractedChanged);
		QSignalSpy state(made.get(), &ChatMessageCore::messageStateChanged);
		runInCoreThread([&] { bobRoom->retractMessage(original); });
		settle();
		// This is the text for a message its sender withdrew. The user's own retraction, in
		// ourRequestsReachThePeer, reads differently.
		QCOMPARE(made->getText(), "<i>This message has been deleted</i>");
		QCOMPARE(retracted.count(), 1);
		QCOMPARE(state.count(), 1);
		made->setRetracted(); // a second report changes nothing
		QCOMPARE(retracted.count(), 1);
	}

	// Our own requests on a message we sent, as the bubble makes them, seen at the other core.
	void ourRequestsReachThePeer() {
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto made = messageMirror(send(annRoom, "hi"));
		const auto theirs = bobRoom->getLastMessageInHistory();
		// Reads Bob's copy in the core thread, to which the messages belong, and returns plain
		// text that can be compared here. The entries have the "body|address" form.
		const auto reactionsAtBob = [&] {
			return inCore<QStringList>([&] {
				QStringList found;
				for (const auto &reaction : theirs->getReactions())
					found << QString::fromStdString(reaction->getBody() + "|" +
					                                reaction->getFromAddress()->asStringUriOnly());
				return found;
			});
		};

		emit made->lSendReaction("👍");
		settle();
		QCOMPARE(reactionsAtBob(), QStringList{"👍|sip:ann@example.org"});
		QCOMPARE(made->getOwnReaction(), "👍");
		emit made->lSendReaction("🎉"); // one reaction per participant: the new one replaces it
		settle();
		QCOMPARE(reactionsAtBob(), QStringList{"🎉|sip:ann@example.org"});

		// The withdrawal has to show on both sides: in the list of Bob's copy and in the own
		// reaction held by the mirror.
		emit made->lRemoveReaction();
		settle();
		QVERIFY(reactionsAtBob().isEmpty());
		QVERIFY(made->getOwnReaction().isEmpty());

		QSignalSpy retracted(made.get(), &ChatMessageCore::isRetractedChanged);
		emit made->lRetract();
		settle();
		// Bob's copy is asked in the core thread again, and must itself know that it was
		// retracted.
		QVERIFY(inCore<bool>([&] { return theirs->isRetracted(); }));
		QCOMPARE(retracted.count(), 1);
		QCOMPARE(made->getText(), "<i>You have deleted this message</i>");
	}

	// Regression: progress went to the first content of the same name, so the second file of that
	// name never moved and the first was marked downloaded twice.
	void transfersReachTheirOwnContent() {
		kestrova::sim::setFileServer({3, false});
		const QString folder = fixture().driver().path("downloads") + "/";
		inSettings([folder](SettingsModel &settings) { settings.setDownloadFolder(folder); });
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		// Same name, different folders and different lengths, 10 and 15 bytes: only the content
		// itself can tell the two transfers apart.
		writeFileAt(fixture().driver().path("a/report.txt"), "first file");
		writeFileAt(fixture().driver().path("b/report.txt"), "the second file");
		runInCoreThread([&] {
			auto message = bobRoom->createEmptyMessage();
			message->addFileContent(fileAt(fixture().driver().path("a/report.txt"), "report.txt"));
			message->addFileContent(fileAt(fixture().driver().path("b/report.txt"), "report.txt"));
			message->send();
		});
		settle(16);
		const auto made = messageMirror(annRoom->getLastMessageInHistory());
		const auto contents = made->getChatMessageContentList();
		QCOMPARE(contents.size(), 2);
		// A precondition of the test: with different names, assigning the progress by name would
		// pass as well.
		QCOMPARE(contents[0]->getName(), contents[1]->getName());
		QVERIFY(made->hasFileContent());
		// The files are fetched one after the other. While the first is done, the second must show
		// neither progress nor completion; then it has to move on its own.
		for (int i : {0, 1}) {
			QVERIFY(!contents[i]->wasDownloaded());
			emit contents[i]->lDownloadFile();
			syncCoreThread();
			settle(8);
			QTRY_VERIFY_WITH_TIMEOUT(contents[i]->wasDownloaded(), waitLimit(5000));
			QVERIFY(contents[i]->getFileOffset() > 0);
			if (i == 0) {
				QVERIFY(!contents[1]->wasDownloaded());
				QCOMPARE(contents[1]->getFileOffset(), quint64(0));
			}
		}
		// Two files of the same name went into one folder, so the second must have been stored
		// beside the first instead of replacing it.
		QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
	}

	void markAsReadWaitsForTheActiveWindow() {
		ToastWindow toasts;
		QQuickWindow *window = App::getInstance()->getMainWindow();
		// The test depends on starting with a window that is not active; otherwise the first
		// request would mark the message at once.
		QVERIFY(window && !window->isActive());
		const auto core = fixture().ann();
		const auto message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			return kestrova::sim::peer("sip:carol@remote.org")->sendMessage(core, "sip:ann@example.org", "unread");
		});
		settle();
		const auto made = messageMirror(message);
		QVERIFY(!made->isRead());
		// The signals of the model are recorded in its own thread. They tell how often the message
		// was really marked, which the state of the mirror alone would not show.
		const auto modelSignals = SignalRecorder::inThreadOf(made->getModel().get());
		// Three requests while the window is inactive must be remembered as one: after the
		// activation a single "messageRead" is expected.
		for (int i = 0; i < 3; ++i)
			emit made->lMarkAsRead();
		settle();
		QVERIFY(!message->isRead());
		QVERIFY(!made->isRead());

		// No new request is made from here: becoming active is what carries out the waiting one.
		window->show();
		window->requestActivate();
		// Activation is granted by the window system and takes time, so it is awaited before
		// anything that depends on it.
		QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), waitLimit(5000));
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(made->isRead(), waitLimit(5000));
		QVERIFY(message->isRead());
		// Taking the record also starts it afresh, so the part below counts only its own signals.
		QCOMPARE(modelSignals->take().count("messageRead"), 1);
		// Active now: marked at once.
		emit made->lMarkAsRead();
		settle();
		// The signals may come in over several polls, so they are collected first and then
		// counted.
		QStringList seen;
		QTRY_VERIFY_WITH_TIMEOUT((seen += modelSignals->take()).contains("messageRead"), waitLimit(5000));
		QCOMPARE(seen.count("messageRead"), 1);
		window->hide();
	}

	void firstSendInsertsIntoTheOpenConversation() {
		kestrova::sim::peer("sip:dora@remote.org");
		const auto room = annsRoomWith("sip:dora@remote.org");
		auto chats = ChatList::create();
		// The first send looks for the conversation in the application's list, so the list has to
		// be installed there before the message is sent.
		App::getInstance()->setChatList(chats);
		const QString chatId = QString::fromStdString(room->getIdentifier());
		// The list fills asynchronously. Connecting below before the conversation is found would
		// use a null pointer.
		QTRY_VERIFY_WITH_TIMEOUT(chats->findChatById(chatId), waitLimit(5000));
		QList<QSharedPointer<EventLogCore>> inserted;
		connect(chats->findChatById(chatId).get(), &ChatCore::eventsInserted, this,
		        [&inserted](const QList<QSharedPointer<EventLogCore>> &list) { inserted << list; });

		const auto first = messageMirror(inCore<std::shared_ptr<kestrova::ChatMessage>>(
		    [&] { return room->createMessageFromUtf8("voice stand-in"); }));
		// Called without an argument, the request also inserts the message into the open
		// conversation.
		emit first->lSend();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(inserted.size(), 1, waitLimit(5000));
		// The inserted entry carries the identifier of the message, by which the two can be
		// matched.
		QCOMPARE(inserted.first()->getEventLogId(), first->getMessageId());
		QCOMPARE(inserted.first()->getChatMessageCore()->getText(), "voice stand-in");

		const auto failed = messageMirror(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("again"); }));
		// With false the message is sent but not inserted a second time, as is wanted for one that
		// the conversation already shows.
		emit failed->lSend(false);
		settle();
		// The delivery is awaited first, so that the unchanged number of insertions is checked
		// after the send has done its work and not before.
		QTRY_COMPARE_WITH_TIMEOUT(int(failed->getMessageState()), int(MessageState::StateDeliveredToUser),
		                          waitLimit(5000));
		QCOMPARE(inserted.size(), 1);
		// The entries collected here are dropped before the list is taken out of the application,
		// so they do not outlast the test's cores.
		inserted.clear();
		App::getInstance()->setChatList(nullptr);
	}

	void deletionByTheUserShowsAPopup() {
		ToastWindow toasts;
		// With the manual clock an ephemeral message runs out only when the test advances the
		// time, whatever the speed of the run.
		kestrova::sim::useManualClock();
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto made = messageMirror(send(annRoom, "delete me"));
		QSignalSpy deleted(made.get(), &ChatMessageCore::deleted);
		emit made->lDelete();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, waitLimit(5000));
		// The last field is true here because this popup reports a success; the error popups carry
		// false.
		QCOMPARE(toasts.toasts(), QStringList{"Deleted|The message has been deleted|true"});

		// An ephemeral message at its end: deleted, no popup.
		runInCoreThread([&] { annRoom->activateEphemeral(5, 0); });
		// Sent after the lifetime was activated, so this message is ephemeral while the one
		// deleted above was not.
		const auto ephemeral = messageMirror(send(annRoom, "soon gone"));
		QSignalSpy expired(ephemeral.get(), &ChatMessageCore::deleted);
		// The lifetime counts from the moment the receiver reads the message. Without this step
		// advancing the clock would delete nothing.
		runInCoreThread([&] { bobRoom->markAsRead(); });
		settle();
		// The clock takes milliseconds: 5000 reaches the end of the 5 second lifetime. The
		// deletion is signalled like the user's own, but the number of popups stays at one.
		kestrova::sim::advance(5000);
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(expired.count(), 1, waitLimit(5000));
		QCOMPARE(toasts.toasts().size(), 1);
	}

	// A mirror can be built from no message at all. It then has no model, its getters give empty
	// values, and requests made on it are dropped without a crash, which is why the test ends by
	// letting both cores settle.
	void mirrorOfNoMessage() {
		const auto made = messageMirror(std::shared_ptr<kestrova::ChatMessage>());
		QVERIFY(!made->getModel());
		QVERIFY(made->getText().isEmpty());
		QVERIFY(made->getChatMessageContentList().isEmpty());
		emit made->lDelete(); // goes nowhere
		emit made->lMarkAsRead();
		settle();
	}
};

ORVELLE_TEST(ChatMessageCoreTest)
#include "ChatMessageCoreTest.moc"
