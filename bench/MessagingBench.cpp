// Messaging throughput as the user meets it: a burst of server notifications (new messages over
// 200 rooms, presence, typing, receipts) through the real websocket from the fake chat server
// into the service, until the unread total and the open room's messages are final; beside the
// same frames read by a bare QWebSocket and parsed by QJsonDocument, and beside QJsonDocument
// alone on the same bytes. The fake server runs in a thread of its own, so that the UI thread
// carries only the client side; the longest time that thread's event loop stays blocked during
// the burst is the stall the user would see as a frozen window. Beside it, one presence frame just
// under the channel's size limit: the longest turn while it is read and applied, slice by slice.
#include "BenchMain.h"

#include "ChatBenchSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <benchmark/benchmark.h>
#include <memory>

using namespace orvelle::test;
using namespace orvelle::bench;

namespace {
constexpr int Members = 1000;
constexpr int Rooms = 200;
constexpr int MessagesPerRoom = 50; // 10,000 in all
constexpr int BurstSize = 10000;
constexpr int OpenRoom = 1;
constexpr int PageSize = 50;

QString isoTime(qint64 second) {
	return QDateTime::fromSecsSinceEpoch(1714550400 + second, Qt::UTC).toString(Qt::ISODateWithMs);
}

QByteArray compact(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject message(const QString &id, int room, int from, qint64 second) {
	return {{"id", id},
	        {"room", room},
	        {"from", QString::number(from)},
	        {"msg", QStringLiteral("Message %1 with a link www.example.org/%1 and some words").arg(id)},
	        {"time", isoTime(second)}};
}

// One notification of the burst and what it changes on the server.
struct Event {
	QByteArray frame;
	int newMessageRoom = 0; // the room of a new message, else 0
	QJsonObject message;
};

// The team, the rooms and their messages as the chat server keeps them: built and changed in the
// fake's thread only.
struct ChatWorld {
	QJsonArray users;
	QVector<QJsonObject> rooms; // index = room id - 1
	QVector<QJsonArray> messages;

	ChatWorld() {
		for (int user = 1; user <= Members; ++user)
			users << QJsonObject{{"id", QString::number(user)}, {"name", QStringLiteral("Member %1").arg(user)}};
		reset();
	}
	void reset() {
		rooms.clear();
		messages.clear();
		pageSize = PageSize;
		qint64 second = 0;
		for (int room = 1; room <= Rooms; ++room) {
			QJsonArray list;
			for (int i = 0; i < MessagesPerRoom; ++i)
				list << message(QStringLiteral("r%1-%2").arg(room).arg(i), room, 1 + (room + i) % Members, ++second);
			messages << list;
			rooms << QJsonObject{{"id", room},
			                     {"name", QStringLiteral("Room %1").arg(room)},
			                     {"latest", isoTime(second)},
			                     {"unreadCount", room % 3}};
		}
	}
	void apply(const Event &event) {
		if (!event.newMessageRoom) return;
		QJsonObject &room = rooms[event.newMessageRoom - 1];
		room.insert("unreadCount", room.value("unreadCount").toInt() + 1);
		room.insert("latest", event.message.value("time"));
		messages[event.newMessageRoom - 1].append(event.message);
	}
	int unread() const {
		int total = 0;
		for (const QJsonObject &room : rooms)
			total += room.value("unreadCount").toInt();
		return total;
	}
	// The newest messages a history answer holds.
	qsizetype pageSize = PageSize;
	QJsonObject page(int room) const {
		const QJsonArray &all = messages.value(room - 1);
		QJsonArray list;
		for (qsizetype i = qMax<qsizetype>(0, all.size() - pageSize); i < all.size(); ++i)
			list << all.at(i);
		return {{"list", list}};
	}
};

// Someone outside the team who types in the open room: the burst's last notification, seen in
// the service's typing text once it is handled.
const QString Marker = QStringLiteral("Team member 0");

// Six new messages, two presence changes (one of them typing), a receipt and an unread update
// in every ten; then a new message in the open room, and the marker.
QVector<Event> burst() {
	QVector<Event> events;
	const auto notice = [](const char *method, const QJsonValue &payload) {
		return compact({{"jsonrpc", "2.0"}, {"method", method}, {"params", QJsonArray{payload}}});
	};
	for (int i = 0; i < BurstSize - 1; ++i) {
		const int room = 1 + i % Rooms, user = 1 + i % Members;
		Event event;
		const int kind = i == BurstSize - 2 ? 0 : i % 10;
		if (kind < 6) {
			event.newMessageRoom = i == BurstSize - 2 ? OpenRoom : room;
			event.message = message(QStringLiteral("b%1").arg(i), event.newMessageRoom, user, 100000 + i);
			event.frame = notice("newChatMessage", event.message);
		} else if (kind == 6) {
			event.frame = notice("updatePresence", QJsonArray{QJsonObject{{"user", QString::number(user)},
			                                                              {"status", i % 20 ? "online" : "away"}}});
		} else if (kind == 7) {
			event.frame =
			    notice("updatePresence",
			           QJsonArray{QJsonObject{{"user", QString::number(user)}, {"typing", QString::number(room)}}});
		} else if (kind == 8) {
			event.frame = notice("updateChatMessage",
			                     QJsonObject{{"id", QStringLiteral("r%1-%2").arg(room).arg(MessagesPerRoom - 1)},
			                                 {"room", room},
			                                 {"status", 3}});
		} else {
			event.frame = notice("updateChatUnreads", QJsonObject{{"room", room}, {"count", 0}});
		}
		events << event;
	}
	Event marker;
	marker.frame =
	    notice("updatePresence", QJsonArray{QJsonObject{{"user", "0"}, {"typing", QString::number(OpenRoom)}}});
	events << marker;
	return events;
}

// The team's world served by the fake, in the fake's thread.
class FakeThread {
public:
	FakeThread()
	    : mFake([this](FakeChatServer &chat) {
		      chat.onResult("getAllUsers", mWorld.users);
		      chat.on("getAllRooms", [this](const QJsonObject &) {
			      if (!mBigRooms.isEmpty()) return std::optional<QJsonObject>(QJsonObject{{"result", mBigRooms}});
			      QJsonArray rooms;
			      for (const QJsonObject &room : std::as_const(mWorld.rooms))
				      rooms << room;
			      return std::optional<QJsonObject>(QJsonObject{{"result", rooms}});
		      });
		      chat.on("getChatMessagesV2", [this](const QJsonObject &request) {
			      const int room = request.value("params").toArray().at(0).toVariant().toInt();
			      return std::optional<QJsonObject>(QJsonObject{{"result", mWorld.page(room)}});
		      });
	      }) {
	}
	// Sends the burst from the fake's thread, changing its data as it goes; returns at once.
	void send(const QVector<Event> &events) {
		mFake.post([this, events] {
			for (const Event &event : events) {
				mWorld.apply(event);
				mFake.chat().sendText(event.frame);
			}
		});
	}
	QJsonObject loginDocument() {
		return mFake.loginDocument();
	}
	int openSockets() {
		return mFake.openSockets();
	}
	FakeChatThread &thread() {
		return mFake;
	}
	void reset() {
		mFake.run([this] {
			mWorld.reset();
			mBigRooms = {};
		});
	}
	// The room list the next getAllRooms answers, instead of the world's (until reset).
	void answerRooms(const QJsonArray &rooms) {
		mFake.run([this, rooms] { mBigRooms = rooms; });
	}
	int unread() {
		return mFake.run([this] { return mWorld.unread(); });
	}
	// Runs change on the server's data, before the event that tells of it.
	void change(const std::function<void(ChatWorld &)> &change) {
		mFake.run([this, &change] { change(mWorld); });
	}

private:
	ChatWorld mWorld;
	QJsonArray mBigRooms;
	FakeChatThread mFake;
};

std::unique_ptr<FakeThread> gFake;

FakeThread &fake() {
	if (!gFake) {
		gFake = std::make_unique<FakeThread>();
		// Gone before the application is: the server puts the TLS configuration back on its way
		// out, which needs the application's TLS backend.
		qAddPostRoutine([] { gFake.reset(); });
	}
	return *gFake;
}

struct Round {
	double seconds = -1, stallMs = -1, handledSeconds = -1;
};

// The service signed in, its channel connected and the open room's history shown; then the
// burst, until the unread total and the room's messages are final.
// Signed in to the fake and connected, with the first requests answered.
bool connectToTheFake(Tovik7Service &service) {
	return orvelle::bench::connectToTheFake(service, fake().thread());
}

Round ours(const QVector<Event> &events, int expectedUnread, const QString &lastId) {
	fake().reset();
	Tovik7Service service;
	QList<QStringList> notified;
	Tovik7ServiceTestAccess::recordNotifications(service, notified);
	Tovik7ServiceTestAccess::setApplicationActive(service, true);
	if (!connectToTheFake(service)) return {};
	service.openRoom(QString::number(OpenRoom), "Room");
	service.setConversationVisible(true);
	if (!waitFor([&] {
		    return service.property("historyReady").toBool() && !service.messages().isEmpty() &&
		           Tovik7ServiceTestAccess::pending(service) == 0;
	    }))
		return {};

	// What the window binds today (the unread badges) is read at each change, as its bindings
	// would; the rest only to see the burst handled, then settled.
	qint64 handledNs = 0;
	bool settled = false;
	QObject::connect(&service, &Tovik7Service::changed, &service, [&] {
		const int unread = service.teamUnread() + service.smsUnread();
		if (!handledNs) {
			if (!service.typingText().contains(Marker)) return;
			handledNs = nowNs();
		}
		const QVariantList messages = service.messages();
		settled =
		    unread == expectedUnread && !messages.isEmpty() && messages.last().toMap().value("id").toString() == lastId;
	});
	StallProbe stall;
	const qint64 start = nowNs();
	fake().send(events);
	if (!waitFor([&] { return settled; })) return {};
	return {(nowNs() - start) / 1e9, stall.longestMs(), (handledNs - start) / 1e9};
}

// The same frames read by a bare websocket and parsed, nothing more.
Round bare(const QVector<Event> &events) {
	QWebSocket socket;
	QWebSocketHandshakeOptions options;
	options.setSubprotocols({"chat-token-1#bench"});
	socket.open(QNetworkRequest(QUrl(FakeChatServer::SocketUrl)), options);
	if (!waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) return {};
	if (!waitFor([] { return fake().openSockets() == 1; })) return {};
	int frames = 0;
	QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&frames](const QString &frame) {
		benchmark::DoNotOptimize(QJsonDocument::fromJson(frame.toUtf8()));
		++frames;
	});
	StallProbe stall;
	const qint64 start = nowNs();
	fake().send(events);
	if (!waitFor([&] { return frames == BurstSize; })) return {};
	return {(nowNs() - start) / 1e9, stall.longestMs(), (nowNs() - start) / 1e9};
}

double parseAlone(const QVector<Event> &events) {
	const qint64 start = nowNs();
	for (const Event &event : events)
		benchmark::DoNotOptimize(QJsonDocument::fromJson(event.frame));
	return (nowNs() - start) / 1e9;
}

void BM_MessagingBurst(benchmark::State &state) {
	const QVector<Event> events = burst();
	const QString lastId = events[BurstSize - 2].message.value("id").toString();
	fake().reset();
	const int expectedUnread = [&] {
		ChatWorld world;
		for (const Event &event : events)
			world.apply(event);
		return world.unread();
	}();
	for (auto _ : state) {
		// Ours first, then bare: each alone on the fake's sockets.
		const Round served = ours(events, expectedUnread, lastId);
		const bool closed = waitFor([] { return fake().openSockets() == 0; });
		const Round plain = closed ? bare(events) : Round{};
		if (served.seconds < 0 || plain.seconds < 0) {
			state.SkipWithError("the burst did not settle");
			break;
		}
		state.counters["ours"] = served.seconds;
		state.counters["handled"] = served.handledSeconds;
		// The reload waits out its debounce by design; what comes on top of that wait is work.
		state.counters["pastDebounce"] = qMax(0.0, served.seconds - Tovik7Service::RefreshDebounceMs / 1000.0);
		state.counters["bare"] = plain.seconds;
		state.counters["ratio"] = served.seconds / plain.seconds;
		state.counters["parse"] = parseAlone(events);
		state.counters["stall"] = served.stallMs;
		state.counters["bareStall"] = plain.stallMs;
		if (!waitFor([] { return fake().openSockets() == 0; })) {
			state.SkipWithError("a socket stayed open");
			break;
		}
	}
}

// One presence frame just under the channel's size limit: the longest turn of the UI thread's
// event loop while the service reads it and applies its records, slice by slice.
QByteArray presenceFrameAtTheLimit() {
	QByteArray entries;
	const QByteArray marker =
	    compact({{"user", "0"}, {"typing", QString::number(OpenRoom)}}); // the last record, seen once all are
	const QByteArray head = R"({"jsonrpc":"2.0","method":"updatePresence","params":[[)";
	const QByteArray tail = "]]}";
	for (qsizetype user = 1;; ++user) {
		const QByteArray entry =
		    compact(
		        {{"user", QString::number(user % Members + 1)}, {"stat", user % 3 ? 2 : 1}, {"seen", isoTime(user)}}) +
		    ',';
		if (head.size() + entries.size() + entry.size() + marker.size() + tail.size() > Tovik7Service::FrameLimit)
			break;
		entries += entry;
	}
	return head + entries + marker + tail;
}

void BM_PresenceFrameAtTheLimit(benchmark::State &state) {
	const QByteArray frame = presenceFrameAtTheLimit();
	for (auto _ : state) {
		fake().reset();
		Tovik7Service service;
		if (!connectToTheFake(service)) {
			state.SkipWithError("the channel did not connect");
			break;
		}
		StallProbe stall;
		const qint64 start = nowNs();
		fake().send({Event{frame}});
		if (!waitFor([&] { return Tovik7ServiceTestAccess::typingCount(service) == 1; })) {
			state.SkipWithError("the frame was not handled");
			break;
		}
		state.counters["seconds"] = (nowNs() - start) / 1e9;
		state.counters["stall"] = stall.longestMs();
		state.counters["megabytes"] = frame.size() / 1048576.0;
	}
	waitFor([] { return fake().openSockets() == 0; });
}

// A room list that fills a reply frame just under the channel's size limit.
QJsonArray roomsAtTheLimit() {
	const qsizetype head =
	    compact({{"jsonrpc", "2.0"}, {"id", QUuid().toString(QUuid::WithoutBraces)}, {"result", QJsonArray()}}).size();
	QJsonArray rooms;
	qsizetype size = head;
	for (int room = 1;; ++room) {
		const QJsonObject entry{{"id", room},
		                        {"name", QStringLiteral("Room %1").arg(room)},
		                        {"latest", isoTime(room * 7 % 100000)},
		                        {"unreadCount", room % 3}};
		size += compact(entry).size() + 1;
		if (size > Tovik7Service::FrameLimit) break;
		rooms << entry;
	}
	return rooms;
}

// The whole room list in one reply at the size limit, as a reload after a burst asks for it: the
// longest turn of the UI thread's event loop until the list is the service's. The reload replaces
// a list as long, loaded just before.
void BM_RoomsReplyAtTheLimit(benchmark::State &state) {
	const QJsonArray rooms = roomsAtTheLimit();
	for (auto _ : state) {
		fake().reset();
		Tovik7Service service;
		if (!connectToTheFake(service)) {
			state.SkipWithError("the channel did not connect");
			break;
		}
		fake().answerRooms(rooms);
		service.refresh();
		if (!waitFor([&] { return Tovik7ServiceTestAccess::roomCount(service) == rooms.size(); })) {
			state.SkipWithError("the first list was not handled");
			break;
		}
		// Not a copy: the old list is freed as the service lets it go.
		const QVariant *const before = Tovik7ServiceTestAccess::roomList(service).constData();
		StallProbe stall;
		const qint64 start = nowNs();
		service.refresh();
		if (!waitFor([&] { return Tovik7ServiceTestAccess::roomList(service).constData() != before; })) {
			state.SkipWithError("the reply was not handled");
			break;
		}
		state.counters["seconds"] = (nowNs() - start) / 1e9;
		state.counters["stall"] = stall.longestMs();
		state.counters["rooms"] = rooms.size();
	}
	fake().reset();
	waitFor([] { return fake().openSockets() == 0; });
}
// One event at the end of the open room at 100 and at 10,000 messages, each kind timed at once
// and until the list settles (timeEvents).
constexpr int EventRounds = 5;
constexpr int EventWaitMs = 1800000;
const QString Heart = QString::fromUtf8("\u2764\ufe0f");

EventCosts roomEventCosts(int length) {
	fake().reset();
	fake().change([length](ChatWorld &world) {
		QJsonArray &history = world.messages[OpenRoom - 1];
		history = {};
		for (int i = 0; i < length; ++i)
			history << message(QStringLiteral("h%1").arg(i), OpenRoom, 2, i);
		world.pageSize = length + EventRounds;
	});
	Tovik7Service service;
	int notified = 0;
	Tovik7ServiceTestAccess::countNotifications(service, notified);
	Tovik7ServiceTestAccess::setApplicationActive(service, true);
	if (!connectToTheFake(service)) return {"the channel did not connect"};
	service.openRoom(QString::number(OpenRoom), "Room");
	service.setConversationVisible(true);
	if (!waitFor([&] { return service.property("historyReady").toBool() && service.messages().size() == length; }) ||
	    settledAt(service, EventWaitMs) < 0)
		return {"the open room did not load"};
	QString last;
	const auto changeLast = [](const QJsonObject &update) {
		fake().change([update](ChatWorld &world) {
			QJsonArray &history = world.messages[OpenRoom - 1];
			QJsonObject message = history.last().toObject();
			for (const QString &key : {"msg", "deleted", "reactions", "reactionVersion"})
				if (update.contains(key)) message.insert(key, update.value(key));
			history.replace(history.size() - 1, message);
		});
	};
	EventCosts costs = timeEvents(service, EventRounds, EventWaitMs, [&](EventKind kind, int round) -> ServerEvent {
		if (kind == EventKind::New) {
			last = QStringLiteral("e%1").arg(round);
			const QJsonObject added = message(last, OpenRoom, 2, 200000 + round);
			fake().change([added](ChatWorld &world) { world.messages[OpenRoom - 1].append(added); });
			return {"newChatMessage", added};
		}
		if (kind == EventKind::Reaction) {
			const QJsonObject update{{"messageId", last},
			                         {"channel", "team"},
			                         {"room", OpenRoom},
			                         {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
			                         {"reactionVersion", round + 1}};
			changeLast(update);
			return {"updateChatReaction", update};
		}
		QJsonObject update{{"id", last}, {"room", OpenRoom}};
		if (kind == EventKind::Edit)
			update.insert("msg", QStringLiteral("Edited %1").arg(round));
		else
			update.insert("deleted", true);
		changeLast(update);
		return {"updateChatMessage", update};
	});
	if (costs.error.empty() && service.messages().size() != length + EventRounds)
		costs.error = "the open room lost or gained rows";
	return costs;
}

void BM_OpenRoomEvents(benchmark::State &state) {
	countCosts(state, roomEventCosts, [] { return fake().openSockets(); });
	fake().reset();
}
} // namespace

BENCHMARK(BM_MessagingBurst)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenceFrameAtTheLimit)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomsReplyAtTheLimit)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRoomEvents)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// "Settled" includes the directory's reload that the first message event of the burst schedules
// 250 ms later, by design: that wait is the floor, so the figure judged is what comes on top of
// it (the reload's round trip, or the burst itself when it outlasts the wait). "All handled" does
// not wait for the reload. The bare socket is QWebSocket and QJsonDocument on the same frames;
// QJsonDocument alone shows what parsing costs.
static const int gComparisons[] = {
    orvelle::bench::registerCounters("Burst of 10,000 notifications until settled vs QJsonDocument alone",
                                     "BM_MessagingBurst", "ours", "parse", 0),
    orvelle::bench::registerPaired("Burst of 10,000 notifications until settled vs bare socket + QJsonDocument",
                                   "BM_MessagingBurst", 0),
    orvelle::bench::registerCounters("The same, past its 250 ms debounced reload, vs bare socket + QJsonDocument",
                                     "BM_MessagingBurst", "pastDebounce", "bare", 2),
    orvelle::bench::registerCounters("Burst of 10,000 notifications, all handled vs bare socket + QJsonDocument",
                                     "BM_MessagingBurst", "handled", "bare", 2),
    orvelle::bench::registerCeiling("Longest UI-thread stall during the burst", "BM_MessagingBurst", "stall", 16),
    orvelle::bench::registerCeiling("Longest UI-thread stall, bare socket + QJsonDocument", "BM_MessagingBurst",
                                    "bareStall", 16),
    orvelle::bench::registerCeiling("Longest UI-thread turn, one presence frame at the size limit",
                                    "BM_PresenceFrameAtTheLimit", "stall", 100),
    orvelle::bench::registerCeiling("Longest UI-thread turn, one room-list reply at the size limit",
                                    "BM_RoomsReplyAtTheLimit", "stall", 100),
    orvelle::bench::registerEventCosts("Open team room", "BM_OpenRoomEvents"),
};
