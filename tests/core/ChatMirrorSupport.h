// Helpers of the chat mirror tests: mirrors built in the core thread as the program builds them,
// released in the UI thread before the fixture goes, and the turns that bring the core's reports
// to them.
#pragma once

#include "../model/ChatTestSupport.h"

#include <QSignalSpy>
#include <kestrova/chat_message.h>
#include <kestrova/content.h>

namespace orvelle::test {

// Writes a file, making its folder first.
inline void writeFileAt(const QString &path, const QByteArray &bytes) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(bytes);
}

class ChatMirrorTestCase : public ChatTestCase {
	Q_OBJECT
protected:
	// A mirror made by create(args...) in the core thread; kept until the test ends.
	template <class Mirror, class... Args> QSharedPointer<Mirror> mirror(const Args &...args) {
		auto made = inCore<QSharedPointer<Mirror>>([&] { return Mirror::create(args...); });
		mKept << made.template staticCast<QObject>();
		return made;
	}
	// Both cores deliver what they queued; the mirrors take what the handlers posted.
	void settle(int rounds = 8) {
		fixture().exchange(rounds);
		syncCoreThread();
		QCoreApplication::processEvents();
	}
	// Bob's basic room with Ann (Bob's core as default account), and Ann's room with Bob.
	std::shared_ptr<kestrova::ChatRoom> bobsRoomWithAnn() {
		const auto bob = fixture().bob();
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			bob->setDefaultAccount(bob->getAccountList().front());
			return bob->createChatRoom(chatRoomParams(kestrova::ChatParams::Backend::Basic, false),
			                           {kestrova::Address::parse("sip:ann@example.org")});
		});
		settle();
		return room;
	}
	std::shared_ptr<kestrova::ChatRoom> annsRoomWith(const char *peer = "sip:bob@example.org") {
		return fixture().createRoom(chatRoomParams(kestrova::ChatParams::Backend::Basic, false), {peer});
	}
	// A message of room sent in the core thread and delivered.
	std::shared_ptr<kestrova::ChatMessage> send(const std::shared_ptr<kestrova::ChatRoom> &room, const char *text) {
		const auto message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			auto made = room->createMessageFromUtf8(text);
			made->send();
			return made;
		});
		settle();
		return message;
	}
	// Bob's 36 notes to Ann ("note 1" the oldest), a device notice (a kind the history does not
	// show) after every 4th: 45 events, the newest a notice. Reported before any mirror exists.
	std::shared_ptr<kestrova::ChatRoom> scriptedRoom() {
		kestrova::sim::peer("sip:bob@example.org");
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([this] {
			return kestrova::sim::scriptHistory(fixture().ann(), "sip:bob@example.org", "sip:ann@example.org", "note",
			                                    36, 4);
		});
		settle();
		return room;
	}
	void releaseMirrors() {
		mKept.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		releaseMirrors();
		endFixture();
	}

private:
	QList<QSharedPointer<QObject>> mKept;
};

} // namespace orvelle::test
