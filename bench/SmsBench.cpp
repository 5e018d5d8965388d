// SMS events as the user meets them with an SMS conversation open: 30,000 new messages of 300
// parties through the real websocket from the fake chat server, the open party's own among them
// once in every thousand. The work for one event must not grow with how many came before: the
// first thousand and the last thousand are timed alike (each a burst of its own, ended by a
// message of the open party, the service settled before and after), and the last message's delay
// until the open conversation shows it is taken from the moment the fake sent it. Beside them,
// the memory the whole burst leaves behind once the service has settled: resident, and the
// allocator's heap in use.
#include "BenchMain.h"
#include "BenchReport.h"

#include "ChatBenchSupport.h"
#include "FakeLiveChat.h"
#include "ResidentMemory.h"

#include "service/Tovik7LiveChatService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

using namespace orvelle::test;
using namespace orvelle::bench;

namespace {
constexpr int Parties = 300;
constexpr int OpenParty = 0;
constexpr int BurstSize = 30000;
// The timed slices at both ends, and how often the open party's own message comes.
constexpr int Slice = 1000;
constexpr int PageSize = 50;
// A slice waits this long at most (the service as it was took minutes for the middle).
constexpr int PhaseWaitMs = 1800000;

QString partyPhone(int party) {
	return QStringLiteral("1555%1").arg(party, 7, 10, QLatin1Char('0'));
}

QString isoTime(qint64 second) {
	return QDateTime::fromSecsSinceEpoch(1714550400 + second, Qt::UTC).toString(Qt::ISODateWithMs);
}

QJsonObject sms(const QString &id, int party, qint64 second) {
	return {{"id", id},
	        {"phone", partyPhone(party)},
	        {"dir", "i"},
	        {"did", "15550000001"},
	        {"msg", QStringLiteral("Text %1: the delivery for order %1 is on its way and will reach you between "
	                               "nine and eleven tomorrow morning; reply STOP to opt out of these messages.")
	                    .arg(id)},
	        {"time", isoTime(second)},
	        {"status", 0},
	        {"unread", true}};
}

struct Event {
	QByteArray frame;
	int party = 0;
	QJsonObject message;
};

// Event i goes to the open party when it ends a slice, else round the 299 others.
QVector<Event> burst() {
	QVector<Event> events;
	events.reserve(BurstSize);
	for (int i = 0; i < BurstSize; ++i) {
		Event event;
		event.party = i % Slice == Slice - 1 ? OpenParty : 1 + i % (Parties - 1);
		event.message = sms(QStringLiteral("b%1").arg(i), event.party, 100000 + i);
		event.frame =
		    QJsonDocument(
		        QJsonObject{{"jsonrpc", "2.0"}, {"method", "newSmsMessage"}, {"params", QJsonArray{event.message}}})
		        .toJson(QJsonDocument::Compact);
		events << event;
	}
	return events;
}

// The parties and the newest page of each as the chat server keeps them: in the fake's thread
// only. Every page is full from the start, so that the fake's own memory does not grow.
struct SmsWorld {
	QVector<QJsonObject> parties;
	QVector<QJsonArray> pages;
	QHash<QString, int> byPhone;

	SmsWorld() {
		reset();
	}
	void reset() {
		parties.clear();
		pages.clear();
		byPhone.clear();
		qint64 second = 0;
		for (int party = 0; party < Parties; ++party) {
			QJsonArray page;
			for (int i = 0; i < PageSize; ++i)
				page << sms(QStringLiteral("p%1-%2").arg(party).arg(i), party, ++second);
			pages << page;
			parties << QJsonObject{{"phone", partyPhone(party)}, {"latest", isoTime(second)}, {"unreadCount", 0}};
			byPhone.insert(partyPhone(party), party);
		}
	}
	void apply(const Event &event) {
		QJsonObject &party = parties[event.party];
		party.insert("unreadCount", party.value("unreadCount").toInt() + 1);
		party.insert("latest", event.message.value("time"));
		QJsonArray &page = pages[event.party];
		page.removeFirst();
		page.append(event.message);
	}
};

class SmsFake {
public:
	SmsFake()
	    : mFake([this](FakeChatServer &chat) {
		      chat.on("getUserSmsPartiesV2", [this](const QJsonObject &) {
			      QJsonArray parties;
			      for (const QJsonObject &party : std::as_const(mWorld.parties))
				      parties << party;
			      return std::optional<QJsonObject>(QJsonObject{{"result", parties}});
		      });
		      chat.on("getSmsMessagesV2", [this](const QJsonObject &request) {
			      const QString phone = request.value("params").toArray().at(0).toString();
			      const QJsonArray page = mWorld.pages.value(mWorld.byPhone.value(phone, -1));
			      return std::optional<QJsonObject>(QJsonObject{{"result", QJsonObject{{"list", page}}}});
		      });
	      }) {
	}
	// Sends events [from, to) from the fake's thread, changing its data as it goes; returns at
	// once. lastSentNs() is the time the last of them left.
	void send(const QVector<Event> &events, int from, int to) {
		mLastSentNs = 0;
		mFake.post([this, events, from, to] {
			for (int i = from; i < to; ++i) {
				mWorld.apply(events.at(i));
				mFake.chat().sendText(events.at(i).frame);
			}
			mLastSentNs = nowNs();
		});
	}
	qint64 lastSentNs() const {
		return mLastSentNs;
	}
	void reset() {
		mFake.run([this] { mWorld.reset(); });
	}
	// Runs change on the server's data of the open party's page, before the event that tells of it.
	void change(const std::function<void(QJsonArray &)> &change) {
		mFake.run([this, &change] { change(mWorld.pages[OpenParty]); });
	}
	FakeChatThread &thread() {
		return mFake;
	}

private:
	SmsWorld mWorld;
	std::atomic<qint64> mLastSentNs{0};
	FakeChatThread mFake;
};

std::unique_ptr<SmsFake> gFake;

SmsFake &fake() {
	if (!gFake) {
		gFake = std::make_unique<SmsFake>();
		// Gone before the application is: the server puts the TLS configuration back on its way
		// out, which needs the application's TLS backend.
		qAddPostRoutine([] { gFake.reset(); });
	}
	return *gFake;
}

// No reload due or under way, no request or reply open, for a few turns in a row.
bool settle(Tovik7Service &service) {
	int quiet = 0;
	return waitFor(
	    [&] {
		    quiet = Tovik7ServiceTestAccess::settled(service) ? quiet + 1 : 0;
		    if (quiet < 20) QThread::msleep(2);
		    return quiet >= 20;
	    },
	    PhaseWaitMs);
}

// Resident memory, and the part of it the allocator hands out (what the process holds, without
// the free space it keeps for later), in kB, once what waits for deletion went.
struct Memory {
	double residentKb = 0, heapKb = 0;
};
Memory settledMemory() {
	for (int round = 0; round < 3; ++round) {
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QCoreApplication::processEvents();
	}
	malloc_trim(0);
	const struct mallinfo2 heap = mallinfo2();
	return {double(residentKb()), double(heap.uordblks + heap.hblkhd) / 1024};
}

struct Round {
	std::string error;
	double first = 0, last = 0, delayMs = 0;
	Memory before, after;
};

// The service signed in, its channel connected and the open party's history shown; then the
// three slices of the burst, each until the open party's message ending it shows.
Round round(const QVector<Event> &events) {
	fake().reset();
	Tovik7Service service;
	int notified = 0;
	Tovik7ServiceTestAccess::countNotifications(service, notified);
	Tovik7ServiceTestAccess::setApplicationActive(service, true);
	if (!connectToTheFake(service, fake().thread())) return {"the channel did not connect"};
	service.openSms(partyPhone(OpenParty));
	service.setConversationVisible(true);
	if (!waitFor([&] { return service.property("historyReady").toBool() && !service.messages().isEmpty(); }) ||
	    !settle(service))
		return {"the open conversation did not load"};
	// The open conversation's messages are read at each change, as the window's list would.
	QString awaited;
	qint64 shownNs = 0;
	QObject::connect(&service, &Tovik7Service::changed, &service, [&] {
		const QVariantList messages = service.messages();
		if (!shownNs && !awaited.isEmpty() && !messages.isEmpty() &&
		    messages.last().toMap().value("id").toString() == awaited)
			shownNs = nowNs();
	});
	// Events [from, to) until the last (the open party's) shows; seconds per event.
	const auto slice = [&](int from, int to) {
		awaited = events.at(to - 1).message.value("id").toString();
		shownNs = 0;
		const qint64 start = nowNs();
		fake().send(events, from, to);
		if (!waitFor([&] { return shownNs != 0; }, PhaseWaitMs) || !settle(service)) return -1.0;
		return (shownNs - start) / 1e9 / (to - from);
	};
	Round result;
	result.before = settledMemory();
	result.first = slice(0, Slice);
	const double middle = result.first < 0 ? -1 : slice(Slice, BurstSize - Slice);
	result.last = middle < 0 ? -1 : slice(BurstSize - Slice, BurstSize);
	if (result.last < 0) return {"the burst did not settle"};
	result.delayMs = qMax(0.0, (shownNs - fake().lastSentNs()) / 1e6);
	result.after = settledMemory();
	return result;
}

void BM_SmsBurst(benchmark::State &state) {
	const QVector<Event> events = burst();
	for (auto _ : state) {
		const Round result = round(events);
		if (!result.error.empty()) {
			state.SkipWithError(result.error.c_str());
			break;
		}
		state.counters["first"] = result.first;
		state.counters["last"] = result.last;
		state.counters["delay"] = result.delayMs;
		state.counters["before"] = result.before.residentKb;
		state.counters["after"] = result.after.residentKb;
		state.counters["heapBefore"] = result.before.heapKb;
		state.counters["heapAfter"] = result.after.heapKb;
		if (!waitFor([] { return fake().thread().openSockets() == 0; })) {
			state.SkipWithError("a socket stayed open");
			break;
		}
	}
}

// The open conversation growing to 10,000 messages through the channel's events, each new
// message followed by a reaction to it: the median cost of one such pair over the last 1,000
// against the first 1,000. With window, the open list is also read as the window reads it.
constexpr int Conversation = 10000;
const QString Heart = QString::fromUtf8("\u2764\ufe0f");

void serverFrame(Tovik7Service &service, const char *method, const QJsonObject &payload) {
	Tovik7ServiceTestAccess::frame(
	    service, QJsonObject{{"jsonrpc", "2.0"}, {"method", method}, {"params", QJsonArray{payload}}});
}

QJsonObject reaction(const QString &id, int party) {
	return {{"messageId", id},
	        {"channel", "sms"},
	        {"phone", partyPhone(party)},
	        {"reactions", QJsonObject{{Heart, QJsonArray{3}}}},
	        {"reactionVersion", 1}};
}

bool connected(Tovik7Service &service, int &notified) {
	// Counted, not shown: a hundred thousand desktop notifications are not what is measured.
	Tovik7ServiceTestAccess::countNotifications(service, notified);
	Tovik7ServiceTestAccess::setApplicationActive(service, true);
	return connectToTheFake(service, fake().thread()) && settle(service);
}

bool openConversation(Tovik7Service &service) {
	service.openSms(partyPhone(OpenParty));
	service.setConversationVisible(true);
	return waitFor([&] { return service.property("historyReady").toBool() && !service.messages().isEmpty(); }) &&
	       settle(service);
}

struct Growth {
	std::string error;
	double first = 0, last = 0;
};

// One conversation grown to its length; the service is gone when it returns.
Growth grow(bool window) {
	fake().reset();
	Tovik7Service service;
	int notified = 0;
	if (!connected(service, notified) || !openConversation(service)) return {"the open conversation did not load"};
	// The window reads the whole list when it was replaced, and the one message otherwise.
	qsizetype read = 0;
	if (window) {
		QObject::connect(&service, &Tovik7Service::messagesChanged, &service,
		                 [&] { read += service.messages().size(); });
		QObject::connect(&service, &Tovik7Service::messageUpdated, &service,
		                 [&](const QString &, const QVariantMap &message) { read += !message.isEmpty(); });
		QObject::connect(&service, &Tovik7Service::messageAdded, &service,
		                 [&](const QVariantMap &message) { read += !message.isEmpty(); });
	}
	std::vector<qint64> first, last;
	for (int i = 0; i < Conversation; ++i) {
		const QString id = QStringLiteral("c%1").arg(i);
		const qint64 start = nowNs();
		serverFrame(service, "newSmsMessage", sms(id, OpenParty, 200000 + i));
		serverFrame(service, "updateSmsReaction", reaction(id, OpenParty));
		// The turn ends, as the window thread's loop ends it: everything queued runs, the window
		// hearing of the change among it. Work queued for other objects and left to pile up made
		// each later turn scan a longer queue, a cost of the benchmark, not of the conversation.
		QCoreApplication::sendPostedEvents();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		const qint64 cost = nowNs() - start;
		if (i < Slice) first.push_back(cost);
		if (i >= Conversation - Slice) last.push_back(cost);
	}
	if (service.messages().size() < Conversation) return {"the open conversation did not show every message"};
	return {{}, medianOf(first), medianOf(last)};
}

void openConversationGrowing(benchmark::State &state, bool window) {
	for (auto _ : state) {
		const Growth result = grow(window);
		if (!result.error.empty()) {
			state.SkipWithError(result.error.c_str());
			break;
		}
		state.counters["first"] = result.first;
		state.counters["last"] = result.last;
		if (!waitFor([] { return fake().thread().openSockets() == 0; })) {
			state.SkipWithError("a socket stayed open");
			break;
		}
	}
}

void BM_OpenConversation(benchmark::State &state) {
	openConversationGrowing(state, false);
}

void BM_OpenConversationWindow(benchmark::State &state) {
	openConversationGrowing(state, true);
}

// One event at the end of the open conversation at 100 and at 10,000 messages, each kind timed
// at once and until the list settles (timeEvents).
constexpr int EventRounds = 5;

QJsonObject shortSms(const QString &id, qint64 second) {
	QJsonObject message = sms(id, OpenParty, second);
	message.insert("msg", QStringLiteral("Text %1: see you at nine.").arg(id));
	return message;
}

EventCosts eventCosts(int length) {
	fake().reset();
	fake().change([length](QJsonArray &page) {
		page = {};
		for (int i = 0; i < length; ++i)
			page << shortSms(QStringLiteral("h%1").arg(i), i);
	});
	Tovik7Service service;
	int notified = 0;
	if (!connected(service, notified) || !openConversation(service)) return {"the open conversation did not load"};
	if (service.messages().size() != length) return {"the open conversation did not show its history"};
	QString last;
	EventCosts costs = timeEvents(service, EventRounds, PhaseWaitMs, [&](EventKind kind, int round) -> ServerEvent {
		if (kind == EventKind::New) {
			last = QStringLiteral("e%1").arg(round);
			const QJsonObject message = shortSms(last, 100000 + round);
			fake().change([message](QJsonArray &page) { page.append(message); });
			return {"newSmsMessage", message};
		}
		QJsonObject update{{"id", last}, {"phone", partyPhone(OpenParty)}};
		if (kind == EventKind::Edit) update.insert("msg", QStringLiteral("Edited %1").arg(round));
		if (kind == EventKind::Deletion) update.insert("deleted", true);
		if (kind == EventKind::Reaction) {
			update = reaction(last, OpenParty);
			update.insert("reactionVersion", round + 1);
		}
		fake().change([update](QJsonArray &page) {
			QJsonObject message = page.last().toObject();
			for (const QString &key : {"msg", "deleted", "reactions", "reactionVersion"})
				if (update.contains(key)) message.insert(key, update.value(key));
			page.replace(page.size() - 1, message);
		});
		return {kind == EventKind::Reaction ? "updateSmsReaction" : "updateSmsMessage", update};
	});
	if (costs.error.empty() && service.messages().size() != length + EventRounds)
		costs.error = "the open conversation lost or gained rows";
	return costs;
}

void BM_OpenConversationEvents(benchmark::State &state) {
	countCosts(state, eventCosts, [] { return fake().thread().openSockets(); });
}

// What the stores keep after 100,000 events of each kind, once the service settled (the reload
// the events call for done): other parties' SMS marked pending by the server, statuses without a
// phone while no SMS conversation is open, edits of messages nobody sent to the open party (its
// rows and records, and the heap they leave), reactions to messages of the open party it does not
// show, and the presence of users no directory lists (its heap, the snapshot refused).
constexpr int Events = 100000;

struct Sizes {
	std::string error;
	double statuses = 0, pending = 0, reactions = 0, unknownRows = 0, unknownRecords = 0;
	Memory before, after, beforeUnknown, afterUnknown;
};

Sizes storeSizes() {
	Sizes sizes;
	{
		// No SMS conversation open: statuses and edits without a phone.
		fake().reset();
		Tovik7Service service;
		int notified = 0;
		if (!connected(service, notified)) return {"the channel did not connect"};
		for (int i = 0; i < Events; ++i)
			serverFrame(service, "updateSmsMessage", QJsonObject{{"id", QStringLiteral("s%1").arg(i)}, {"status", 2}});
		settle(service);
		sizes.statuses = double(Tovik7ServiceTestAccess::smsState(service).size());
	}
	if (!waitFor([] { return fake().thread().openSockets() == 0; })) return {"a socket stayed open"};
	fake().reset();
	Tovik7Service service;
	int notified = 0;
	if (!connected(service, notified) || !openConversation(service)) return {"the open conversation did not load"};
	for (int i = 0; i < Events; ++i) {
		QJsonObject message = sms(QStringLiteral("q%1").arg(i), 1 + i % (Parties - 1), 300000 + i);
		message.insert(i % 2 ? "pending" : "unconfirmed", true);
		serverFrame(service, "newSmsMessage", message);
	}
	settle(service);
	sizes.pending = double(Tovik7ServiceTestAccess::smsState(service).size());
	sizes.beforeUnknown = settledMemory();
	const qsizetype records = Tovik7ServiceTestAccess::smsState(service).size();
	for (int i = 0; i < Events; ++i)
		serverFrame(service, "updateSmsMessage",
		            QJsonObject{{"id", QStringLiteral("x%1").arg(i)},
		                        {"phone", partyPhone(OpenParty)},
		                        {"msg", QStringLiteral("Edited %1").arg(i)},
		                        {"time", isoTime(400000 + i)}});
	settle(service);
	sizes.afterUnknown = settledMemory();
	sizes.unknownRows = double(service.messages().size());
	sizes.unknownRecords = double(Tovik7ServiceTestAccess::smsState(service).size() - records);
	for (int i = 0; i < Events; ++i)
		serverFrame(service, "updateSmsReaction", reaction(QStringLiteral("r%1").arg(i), OpenParty));
	settle(service);
	sizes.reactions = double(Tovik7ServiceTestAccess::reactionCache(service).size());
	// The snapshot is refused: the fake knows no "getPresence".
	sizes.before = settledMemory();
	for (int frame = 0; frame < Events / 100; ++frame) {
		QJsonArray updates;
		for (int i = frame * 100; i < frame * 100 + 100; ++i)
			updates << QJsonObject{{"user", QStringLiteral("u%1").arg(i)}, {"stat", 2}, {"seen", isoTime(i)}};
		Tovik7ServiceTestAccess::frame(
		    service, QJsonObject{{"jsonrpc", "2.0"}, {"method", "updatePresence"}, {"params", QJsonArray{updates}}});
	}
	settle(service);
	sizes.after = settledMemory();
	return sizes;
}

void BM_StoreSizes(benchmark::State &state) {
	for (auto _ : state) {
		const Sizes sizes = storeSizes();
		if (!sizes.error.empty()) {
			state.SkipWithError(sizes.error.c_str());
			break;
		}
		state.counters["statuses"] = sizes.statuses;
		state.counters["pending"] = sizes.pending;
		state.counters["unknownRows"] = sizes.unknownRows;
		state.counters["unknownRecords"] = sizes.unknownRecords;
		state.counters["unknownBefore"] = sizes.beforeUnknown.heapKb;
		state.counters["unknownAfter"] = sizes.afterUnknown.heapKb;
		state.counters["reactions"] = sizes.reactions;
		state.counters["presenceBefore"] = sizes.before.heapKb;
		state.counters["presenceAfter"] = sizes.after.heapKb;
		if (!waitFor([] { return fake().thread().openSockets() == 0; })) {
			state.SkipWithError("a socket stayed open");
			break;
		}
	}
}
// The live chat's alert scans: three of 100,000 unread conversations, each scan of visitors the
// one before did not have, read from the fake in-process. The conversations whose last message
// the scans remember, and the heap the live chat holds once they are done (against the same
// process once it is gone).
struct Scans {
	std::string error;
	double kept = 0;
	Memory with, without;
};

Scans liveChatScans() {
	constexpr int Visitors = 100000;
	const QString site = QStringLiteral("5a1e0000-0000-4000-8000-00000000000a");
	FakeTovik7Server server;
	FakeTovik7Account account(server);
	FakeLiveChat fake(server, account);
	fake.sites = {QJsonObject{{"id", site}, {"name", "Shop"}}};
	QTemporaryDir folder;
	auto live = std::make_unique<Tovik7LiveChatService>();
	live->setApplicationState([] { return Qt::ApplicationActive; });
	Scans scans;
	for (int scan = 0; scan < 3; ++scan) {
		fake.conversations = FakeLiveChat::crowd(Visitors, scan, site);
		if (scan == 0)
			live->setContext(QString(64, 'a'), QUrl(FakeTovik7Account::CrmBase), "device-1", folder.path(),
			                 fake.transport(live.get()));
		else
			live->pollTick();
		if (!waitFor([&] {
			    return live->getState().value("unreadCount").toInt() == Visitors * (scan + 1) && fake.underWay() == 0;
		    }))
			return {"an alert scan did not end"};
	}
	scans.kept = double(live->lastSeenKept());
	scans.with = settledMemory();
	live.reset();
	scans.without = settledMemory();
	return scans;
}

void BM_LiveChatScans(benchmark::State &state) {
	for (auto _ : state) {
		const Scans scans = liveChatScans();
		if (!scans.error.empty()) {
			state.SkipWithError(scans.error.c_str());
			break;
		}
		state.counters["kept"] = scans.kept;
		state.counters["with"] = scans.with.heapKb;
		state.counters["without"] = scans.without.heapKb;
	}
}
} // namespace

BENCHMARK(BM_SmsBurst)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenConversation)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenConversationWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenConversationEvents)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSizes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveChatScans)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

static const int gComparisons[] = {
    orvelle::bench::registerCounters("SMS burst of 30,000 events, 300 parties: per event, last 1,000 vs first 1,000",
                                     "BM_SmsBurst", "last", "first", 1.2),
    orvelle::bench::registerCeiling("The open party's last message, from sent to shown", "BM_SmsBurst", "delay", 50),
    // Resident memory also keeps the free space the allocator holds on to after the burst's
    // transient buffers (frames read, replies parsed): shown for information; what the program
    // keeps is the heap in use.
    orvelle::bench::registerExcess("Resident memory after the SMS burst vs before it", "BM_SmsBurst", "after", "before",
                                   0),
    orvelle::bench::registerExcess("Malloc heap in use after the SMS burst vs before it", "BM_SmsBurst", "heapAfter",
                                   "heapBefore", 5),
    orvelle::bench::registerCounters("Open conversation to 10,000 messages: a message and a reaction, last vs first",
                                     "BM_OpenConversation", "last", "first", 1.2),
    orvelle::bench::registerCounters("The same, the window reading the open list at each change",
                                     "BM_OpenConversationWindow", "last", "first", 1.2),
    orvelle::bench::registerEventCosts("Open SMS conversation", "BM_OpenConversationEvents"),
    orvelle::bench::registerCount("SMS records after 100,000 phone-less statuses, none open", "BM_StoreSizes",
                                  "statuses", 10),
    orvelle::bench::registerCount("SMS records after 100,000 others' pending SMS, 299 parties", "BM_StoreSizes",
                                  "pending", 1000),
    orvelle::bench::registerCount("Open conversation rows after 100,000 edits of messages nobody sent (50 shown)",
                                  "BM_StoreSizes", "unknownRows", 51),
    orvelle::bench::registerCount("SMS records they leave", "BM_StoreSizes", "unknownRecords", 1),
    orvelle::bench::registerExcess("Heap after them", "BM_StoreSizes", "unknownAfter", "unknownBefore", 5),
    orvelle::bench::registerCount("Reaction records after 100,000 reactions", "BM_StoreSizes", "reactions", 5001),
    orvelle::bench::registerExcess("Heap after 100,000 unknown users' presence, snapshot refused", "BM_StoreSizes",
                                   "presenceAfter", "presenceBefore", 20),
    orvelle::bench::registerCount("Live chat scan records after three scans of 100,000 new visitors",
                                  "BM_LiveChatScans", "kept", 100001),
    // What one scan's worth of records costs, with the last scan's unread counts beside it.
    orvelle::bench::registerExcess("Heap the live chat holds after those scans", "BM_LiveChatScans", "with", "without",
                                   0),
};
