// The participants of a chat room as QML lists them: last listed first, rebuilt when the room's
// mirror announces new ones, and following only the room currently set.
#include "ChatMirrorSupport.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/participant/ParticipantInfoProxy.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;

namespace {
// Reads the rows as QML would. Each getAt() result is a new handle that the caller deletes, and a
// row without one gives an empty string, so the result keeps one entry per row.
QStringList shown(const ParticipantInfoProxy &proxy) {
	QStringList result;
	for (int row = 0; row < proxy.rowCount(); ++row) {
		auto *participant = proxy.getAt(row).value<ParticipantGui *>();
		result << (participant ? participant->getCore()->getSipAddress() : QString());
		delete participant;
	}
	return result;
}

QStringList addresses(const QList<QSharedPointer<ParticipantCore>> &participants) {
	QStringList result;
	for (const auto &participant : participants)
		result << participant->getSipAddress();
	return result;
}
} // namespace

class ParticipantInfoProxyTest : public ChatMirrorTestCase {
	Q_OBJECT
	QSharedPointer<ChatCore> group(const QStringList &members) {
		// The user joins the members at the end of the list, so two members give three
		// participants.
		return mirror<ChatCore>(fixture().createRoom(chatRoomParams(Backend::Hosted, true), members));
	}

private slots:
	void lastListedFirstAndRebuilt() {
		const auto chat = group({"sip:carol@example.org", "sip:dan@example.org", "sip:eve@example.org"});
		QStringList expected = addresses(chat->getParticipants());
		// Only the first three are compared by name, because the fourth is the user's own entry.
		QCOMPARE(expected.mid(0, 3),
		         QStringList({"sip:carol@example.org", "sip:dan@example.org", "sip:eve@example.org"}));
		// The proxy shows the mirror's list backwards: user, eve, dan, carol.
		std::reverse(expected.begin(), expected.end());

		ParticipantInfoProxy proxy;
		QCOMPARE(proxy.rowCount(), 0);
		QSignalSpy changed(&proxy, &ParticipantInfoProxy::chatChanged);
		ChatGui handle(chat);
		proxy.setChat(&handle);
		QCOMPARE(changed.count(), 1);
		QCOMPARE(shown(proxy), expected);

		// The mirror's new list replaces the rows.
		auto participants = chat->getParticipants();
		// Taking out dan at index 1 leaves carol, eve and the user; at(2) below is therefore the
		// user, who is shown first.
		participants.removeAt(1);
		chat->setParticipants(participants);
		QCOMPARE(shown(proxy),
		         QStringList({addresses(participants).at(2), "sip:eve@example.org", "sip:carol@example.org"}));

		// The same room, in this handle or another, changes nothing.
		proxy.setChat(&handle);
		ChatGui other(chat);
		proxy.setChat(&other);
		QCOMPARE(changed.count(), 1);
		// getChat() makes a handle for the caller to delete, so the rooms are compared by their
		// mirrors and not by handle.
		auto *read = proxy.getChat();
		QCOMPARE(read->getCore(), chat);
		delete read;

		proxy.setChat(nullptr);
		QCOMPARE(changed.count(), 2);
		QCOMPARE(proxy.rowCount(), 0);
		QVERIFY(!proxy.getChat());
	}

	void anotherRoomStopsTheFirstOnesReloads() {
		const auto first = group({"sip:carol@example.org"});
		const auto second = group({"sip:dan@example.org", "sip:eve@example.org"});
		ParticipantInfoProxy proxy;
		ChatGui firstHandle(first);
		ChatGui secondHandle(second);
		proxy.setChat(&firstHandle);
		proxy.setChat(&secondHandle);
		const QStringList expected = shown(proxy);
		QCOMPARE(expected.size(), 3);

		// The spy starts after the switch to the second room, so that the switch's own reset is
		// not counted. A reset from here on could only come from the first room still being
		// followed.
		QSignalSpy reset(proxy.getList(), &QAbstractItemModel::modelReset);
		first->setParticipants({});
		QCOMPARE(reset.count(), 0);
		QCOMPARE(shown(proxy), expected);
	}

	void dataOutsideTheRows() {
		const auto chat = group({"sip:carol@example.org"});
		const auto list = ParticipantInfoList::create(chat);
		QCOMPARE(list->rowCount(), 2); // carol, then the user
		// Only role 0 carries data; role 1 gives an empty variant even on a valid row.
		QCOMPARE(list->data(list->index(0), 1), QVariant());
		// Two rows make 1 the last valid index, so row 2 is one past the end.
		QCOMPARE(list->data(list->index(2), 0), QVariant());
		QCOMPARE(list->data(QModelIndex(), 0), QVariant());
	}
};

ORVELLE_TEST(ParticipantInfoProxyTest)
#include "ParticipantInfoProxyTest.moc"
