/*
 * Fills the fake assistant with believable content and answers for it, in text and by voice. The
 * constructor installs hooks on a FakeAssistant, listens to a FakeVoiceServer and seeds four past
 * conversations. A question then comes in through the answer hook and leaves as a message with a
 * chart, a PDF, a proposed action and a workflow design, whose files and action are registered
 * first so that their ids resolve. Voice input is judged by loudness alone: enough loud frames
 * followed by enough quiet ones bring a fixed spoken answer. Conversations, messages and actions
 * live in the FakeAssistant, and this class changes them there.
 */
#include "FakeDemoAssistant.h"

#include "FakeDemoMedia.h"

#include "FakeAssistantStore.h"
#include "FakeBuilderWebApp.h"
#include "FakeChatServer.h"
#include "FakeVoiceServer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QUuid>
#include <QtEndian>
#include <cmath>

namespace orvelle::test {

namespace {
QString newId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Takes fractions, 0.5 being 43200 seconds back; the time is UTC with milliseconds.
QString daysAgo(double days) {
	return QDateTime::currentDateTimeUtc().addSecs(qint64(-days * 86400)).toString(Qt::ISODateWithMs);
}

// Each call makes a new id, so code that needs to refer to a message must read the id back from
// the stored object. The createdAt argument replaces one already in metadata.
QJsonObject message(const QString &role, const QString &text, const QString &createdAt, QJsonObject metadata = {}) {
	metadata.insert("createdAt", createdAt);
	return {{"id", newId()},
	        {"role", role},
	        {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}},
	        {"metadata", metadata}};
}

QJsonObject attachment(const QString &id, const QString &name, const QString &mime, qsizetype size) {
	return {{"type", "attachment"}, {"id", id}, {"name", name}, {"mime", mime}, {"size", double(size)}};
}

// A step of a workflow definition as the web builder draws it.
QJsonObject node(const QString &id, const QString &type, const QString &label) {
	return {{"id", id}, {"type", type}, {"label", label}};
}

// A voice frame carries speech when its loudest sample passes this.
constexpr int VoicePeak = 1500;
// About 0.4 s of voice, then 0.3 s of silence, make a spoken question.
constexpr int VoicedFrames = 20;
// heard() counts frames, not time: the durations hold for frames of 20 ms (20 × 20 ms = 0.4 s, 15
// × 20 ms = 0.3 s), and other frame lengths shift them.
constexpr int QuietFrames = 15;

const char Link[] = "https://app.tovik7.example/app/settings/business-hours";
} // namespace

FakeDemoAssistant::FakeDemoAssistant(FakeAssistant &assistant, FakeAssistantStore &store, FakeVoiceServer &voice,
                                     QObject *parent)
    : QObject(parent), mAssistant(assistant), mStore(store), mVoice(voice) {
	// Replies say where the work stands, and a file takes a moment to verify.
	mAssistant.capabilities.insert("replyStatus", true);
	mAssistant.capabilities.insert("types", QJsonArray{"image/jpeg", "image/png", "image/webp", "image/heic",
	                                                   "image/heif", "video/mp4", "video/quicktime", "application/pdf",
	                                                   "text/plain", "text/csv", "audio/wav", "audio/mpeg"});
	mAssistant.validating = 1;
	// These hooks capture this, so the assistant must not call them after this object is
	// destroyed.
	mAssistant.answer = [this](const QString &, const QJsonObject &question) {
		return richReply(FakeAssistant::textOf(question));
	};
	mAssistant.attached = [this](const QString &, const QJsonObject &message) { return attachmentAnswer(message); };
	mAssistant.applied = [this](const QString &id) { actionApplied(id); };
	// Reads agentAnswers at each question, so switching it affects the questions that follow.
	mAssistant.waitsForAgent = [this](const QString &, const QJsonObject &) { return agentAnswers; };
	mAssistant.agentWanted = [this](const QString &) {
		if (!chat) return;
		// Numbered from the ids already announced: the first is "assistant-wanted-1". The ids are
		// kept in announced, so a client's answer can be matched to its request.
		const QString id = QString("assistant-wanted-%1").arg(announced.size() + 1);
		announced << id;
		// Built by hand because FakeChatServer::push() sends no id, and without one the client
		// would owe no answer.
		chat->sendText(
		    QJsonDocument(
		        QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", "assistantWanted"}, {"params", QJsonArray()}})
		        .toJson(QJsonDocument::Compact));
	};
	// A new session starts from silence; otherwise loud frames left from the last one would count
	// towards its first question.
	connect(&mVoice, &FakeVoiceServer::sessionStarted, this, [this] {
		mVoiced = 0;
		mQuiet = 0;
		mAnswered = false;
	});
	connect(&mVoice, &FakeVoiceServer::audioReceived, this, &FakeDemoAssistant::heard);
	seed();
}

// Opens a conversation that waits for an agent, as if the owner had asked there, and returns its
// id. The question and the acknowledgement are in place before the agent is called, so whoever
// reacts to the call finds them.
QString FakeDemoAssistant::askAgent(const QString &title, const QString &question) {
	const QString id = newId();
	// Put in front because the list runs from newest to oldest, as seed() fills it.
	mAssistant.conversations.prepend(
	    {{"id", id}, {"title", title}, {"channel", "text"}, {"updatedAt", FakeAssistant::now()}});
	mAssistant.store(id, message("user", question, FakeAssistant::now()));
	// The acknowledgement is no news to the owner: only the agent's answer counts as unread.
	mAssistant.messages[id].append(FakeAssistant::reply(newId(), FakeAssistant::AgentWorking, {}, id));
	mAssistant.waiting.insert(id);
	// The hook may have been cleared or replaced by a test, so it is checked and called through
	// the assistant.
	if (mAssistant.agentWanted) mAssistant.agentWanted(id);
	return id;
}

// Index in seeding order, 0 being the voice conversation; an index out of range gives an empty
// string.
QString FakeDemoAssistant::conversationId(int index) const {
	return mConversations.value(index);
}

// Meant to run once, from the constructor: it appends without looking for earlier entries. The
// steps after the loop find conversations by position, so reordering the seeds means changing the
// indexes 0 and 1 below.
void FakeDemoAssistant::seed() {
	struct Seed {
		QString title;
		QString channel;
		double days;
		QList<QPair<QString, QString>> messages; // role, text
	};
	const QList<Seed> seeds{
	    {"Who to call back today",
	     "voice",
	     0.8,
	     {{"user", "Who should I call back today?"},
	      {"assistant", "Three callbacks are waiting: **Omar Haddad** about his delivery, **Priya Nair** about the "
	                    "renewal quote, and a voicemail from **+1 555 555 0187** asking for opening hours."}}},
	    {"Holiday opening hours",
	     "text",
	     2.2,
	     {{"user", "Which days is the front desk closed over the holidays?"},
	      {"assistant", QString("The front desk is closed on **24–26 December** and on **1 January**. Calls on "
	                            "those days go to the voicemail box *Front desk after hours*. You can change the "
	                            "schedule under [Business hours](%1).")
	                        .arg(Link)},
	      {"user", "Open on the 27th at 10 instead of 9, please."},
	      {"assistant", "Done: on 27 December the front desk opens at 10:00. The rest of the week keeps its usual "
	                    "hours."}}},
	    {"Missed calls last week",
	     "text",
	     5.1,
	     {{"user", "How many calls did we miss last week?"},
	      {"assistant", "You missed **17 of 201** calls (8%). Twelve of them came on Monday between 9:00 and 10:00, "
	                    "while two of the three people on the front desk were in the weekly meeting."}}},
	    {"Welcome text for new customers",
	     "text",
	     9.3,
	     {{"user", "Draft a short SMS to welcome new customers."},
	      {"assistant",
	       "Here is a draft of 148 characters:\n\n> Welcome to Acme! We're glad you're here. Reply to this "
	       "number any time, or call us on weekdays from 9 to 5. — The Acme team"},
	      {"user", "Perfect, thanks."},
	      {"assistant", "You're welcome. You can save it as a template in the Team chat tab."}}}};

	for (const Seed &seed : seeds) {
		const QString id = newId();
		mConversations << id;
		QJsonArray stored;
		// Messages lie 0.01 day (14.4 minutes) apart and end just before the conversation's own
		// time. The holiday one, 2.2 days old with four messages, gets 2.24, 2.23, 2.22 and 2.21
		// days ago.
		double at = seed.days + 0.01 * seed.messages.size();
		for (const auto &[role, text] : seed.messages) {
			stored.append(message(role, text, daysAgo(at)));
			at -= 0.01;
		}
		mAssistant.messages.insert(id, stored);
		mAssistant.conversations.append(
		    {{"id", id}, {"title", seed.title}, {"channel", seed.channel}, {"updatedAt", daysAgo(seed.days)}});
	}
	// The applied change of the holiday conversation, as its card reads now.
	const QString applied = newAction();
	// value() returns copies, so the edited recap has to go back into the action and the action
	// back into the map; the same holds for the message below.
	QJsonObject action = mAssistant.actions.value(applied);
	QJsonObject recap = action.value("recap").toObject();
	recap.insert("title", "Holiday opening on 27 December");
	recap.insert("effect", "Opens the front desk at 10:00 on 27 December.");
	recap.insert("fields", QJsonArray{QJsonObject{{"label", "Schedule"}, {"value", "Front desk"}},
	                                  QJsonObject{{"label", "27 December"}, {"value", "10:00 – 17:00"}}});
	recap.insert("statusText", "Applied");
	action.insert("recap", recap);
	action.insert("state", "APPLIED");
	mAssistant.actions.insert(applied, action);
	// Index 1 is the holiday conversation. Its last message, the one that confirms the change,
	// gets the action id, which ties the card to it.
	QJsonArray holiday = mAssistant.messages.value(mConversations.at(1));
	QJsonObject done = holiday.last().toObject();
	QJsonObject metadata = done.value("metadata").toObject();
	metadata.insert("actionIds", QJsonArray{applied});
	done.insert("metadata", metadata);
	holiday.replace(holiday.size() - 1, done);
	mAssistant.messages.insert(mConversations.at(1), holiday);
	// The voice conversation's answer is not read yet.
	mAssistant.unread.insert(
	    mConversations.at(0),
	    {mAssistant.messages.value(mConversations.at(0)).last().toObject().value("id").toString()});
}

// Registers the bytes with the store under a new id, which the attachment parts then refer to.
QString FakeDemoAssistant::serve(const QByteArray &bytes, const QByteArray &type) {
	const QString id = newId();
	mStore.serve(id, bytes, type);
	return id;
}

// Registers a proposal that waits for approval and returns its id; the caller must put that id
// into a message's actionIds for actionApplied() to find its conversation.
QString FakeDemoAssistant::newAction() {
	const QString id = newId();
	const QJsonObject recap{
	    {"title", SettingTitle},
	    {"effect", "Opens the front desk at 8:30 instead of 9:00 on weekdays, so that the Monday-morning calls reach "
	               "a person."},
	    {"fields",
	     QJsonArray{QJsonObject{{"label", "Schedule"}, {"value", "Front desk"}},
	                QJsonObject{{"label", "Monday to Friday"}, {"value", "8:30 – 17:30"}},
	                QJsonObject{{"label", "Outside these hours"}, {"value", "Voicemail: Front desk after hours"}}}},
	    {"statusText", "Waiting for your approval"}};
	// The digest names this very version of the proposal.
	const QByteArray version = QJsonDocument(recap).toJson(QJsonDocument::Compact) + id.toUtf8();
	// The id is part of the hashed bytes, so two proposals with the same recap still get different
	// digests, and an approval of one does not fit the other.
	mAssistant.actions.insert(
	    id, {{"id", id},
	         {"recap", recap},
	         {"state", "PENDING_APPROVAL"},
	         {"approvalDigest",
	          QString::fromLatin1(QCryptographicHash::hash(version, QCryptographicHash::Sha256).toHex())}});
	return id;
}

// The wording and files are fixed apart from the question, the reply count and the ids. Every call
// adds two served files and one pending action, even when the same question is repeated.
QJsonObject FakeDemoAssistant::richReply(const QString &question) {
	++mReplies;
	// The last bar moves with each reply: 43, 44, 45, 46, 42, then again from 43. So charts of
	// successive replies differ, and the tallest bar changes with them.
	const QList<int> bars{38, 41, 36, 44, 42 + mReplies % 5};
	mLastChart = chart(bars);
	mLastReport = pdf({"Acme - weekly calls report", "", "Calls received: 201", "Answered: 184 (92%)",
	                   "Missed: 17 (8%)", "Busiest hour: Monday 9:00 - 10:00", "", "Question: " + question.left(80)});
	// Served before the message is built, because its parts carry these ids along with the byte
	// sizes.
	const QString chartId = serve(mLastChart, "image/png");
	const QString reportId = serve(mLastReport, "application/pdf");
	const QString action = newAction();
	// Both arguments go into one arg() call, so a "%2" typed in the question stays text instead of
	// being replaced by the link. The question is cut to 120 characters before its whitespace is
	// collapsed.
	const QString text =
	    QString("Here is what I found about \"%1\":\n\n"
	            "- Last week your team answered **184 of 201** calls (92%).\n"
	            "- Most missed calls came on **Monday between 9:00 and 10:00**.\n\n"
	            "The chart and the weekly report are attached. The opening hours are under "
	            "[Business hours](%2).\n\n"
	            "I drafted a call-routing workflow for the Monday rush, and a change of the front-desk hours for "
	            "you to review.")
	        .arg(question.left(120).simplified(), Link);
	// A plan for the signed-in owner's own account: owned and made by them.
	const int owner = mAssistant.account().userId.toInt();
	// The step ids match the node ids of the plan's definition, so keep the two lists in step when
	// changing either. The overflow step is the one marked needsSetup, which goes with the entry
	// in setupTasks.
	const QJsonObject design{
	    {"version", 1},
	    {"ownerId", owner},
	    {"actorId", owner},
	    {"canBuild", true},
	    {"canPrepareAgent", true},
	    {"plan",
	     QJsonObject{{"kind", "call_routing"},
	                 {"inbound", QJsonObject{{"mode", "new"}, {"name", "Front desk overflow line"}}},
	                 {"definition",
	                  QJsonObject{{"name", "Monday morning overflow"},
	                              {"nodes", QJsonArray{node("trigger", "Trigger", "A call reaches the front desk"),
	                                                   node("ring", "Ring", "Front desk, 20 seconds"),
	                                                   node("overflow", "Transfer", "Sales team"),
	                                                   node("voicemail", "Voicemail", "Front desk after hours")}}}}}},
	    {"blockers", QJsonArray()},
	    {"missingTopics", QJsonArray()},
	    {"setupTasks", QJsonArray{"Choose who takes the overflow calls"}},
	    {"steps",
	     QJsonArray{QJsonObject{{"id", "trigger"},
	                            {"label", "A call reaches the front desk"},
	                            {"detail", "Weekdays from 8:30 to 10:00"},
	                            {"settings", QJsonArray{QJsonObject{{"label", "Line"}, {"value", "+1 555 555 0100"}}}}},
	                QJsonObject{{"id", "ring"},
	                            {"label", "Ring the front desk for 20 seconds"},
	                            {"settings", QJsonArray{QJsonObject{{"label", "Ring time"}, {"value", "20 s"}}}}},
	                QJsonObject{{"id", "overflow"},
	                            {"label", "Overflow to the sales team"},
	                            {"detail", "Pick the teammates who take overflow calls."},
	                            {"needsSetup", true},
	                            {"settings", QJsonArray{QJsonObject{{"label", "Group"}, {"value", "Sales team"}}}}},
	                QJsonObject{{"id", "voicemail"},
	                            {"label", "Voicemail with a callback request"},
	                            {"settings",
	                             QJsonArray{QJsonObject{{"label", "Box"}, {"value", "Front desk after hours"}}}}}}}};
	// The builder is optional. It gets the same design object that goes into the message, so both
	// show one plan, and the latest reply replaces the earlier review.
	if (builder) {
		builder->review = design;
		// A page set by a test, or by an earlier reply, is kept.
		if (builder->dashboardBody.isEmpty())
			builder->dashboardBody =
			    "<div class=\"bar\">Acme CRM &middot; Dashboard</div><div class=\"sheet\"><h1>Welcome back</h1>"
			    "<p class=\"muted\">Your workspace is ready: click Continue above to open the workflow draft "
			    "of your Assistant.</p></div>";
	}
	return {
	    {"id", newId()},
	    {"role", "assistant"},
	    {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}},
	                         attachment(chartId, "calls-this-week.png", "image/png", mLastChart.size()),
	                         attachment(reportId, "weekly-calls-report.pdf", "application/pdf", mLastReport.size())}},
	    {"metadata", QJsonObject{{"actionIds", QJsonArray{action}}, {"workflowDesign", design}}}};
}

// Names the file and, if the message has text, quotes up to 120 characters of it; without text it
// invites a question instead.
QJsonObject FakeDemoAssistant::attachmentAnswer(const QJsonObject &message) {
	QString name;
	// With several attachments the last one's name is used.
	for (const QJsonValue &part : message.value("parts").toArray())
		if (part.toObject().value("type") == QJsonValue("attachment")) name = part.toObject().value("name").toString();
	const QString caption = FakeAssistant::textOf(message);
	QString text = QString("I've added **%1** to this conversation.").arg(name);
	text += caption.isEmpty() ? QStringLiteral(" Ask me anything about it, for example to summarise it or to compare "
	                                           "it with last week's report.")
	                          : QString(" About \"%1\": I'll keep the file at hand while we go through it.")
	                                .arg(caption.left(120).simplified());
	return FakeAssistant::reply(newId(), text);
}

// Runs after the approval of an action: updates the wording on its card, then adds a confirmation
// to the conversation that shows it. The state member is not touched here.
void FakeDemoAssistant::actionApplied(const QString &id) {
	QJsonObject action = mAssistant.actions.value(id);
	QJsonObject recap = action.value("recap").toObject();
	recap.insert("statusText", "Applied");
	action.insert("recap", recap);
	mAssistant.actions.insert(id, action);
	// The conversation holding the card hears of it.
	QString holder;
	// Looks through every stored message for the action id and stops after the first conversation
	// that has it. The search is over before store() runs, so no iterator is held while messages
	// may change. An action that no message mentions gets its new status text but no confirmation.
	for (auto it = mAssistant.messages.cbegin(); it != mAssistant.messages.cend() && holder.isEmpty(); ++it)
		for (const QJsonValue &stored : it.value())
			if (stored.toObject().value("metadata").toObject().value("actionIds").toArray().contains(id))
				holder = it.key();
	if (!holder.isEmpty())
		mAssistant.store(holder, FakeAssistant::reply(newId(), "Applied: the front desk now opens at 8:30 on weekdays. "
		                                                       "Calls outside these hours still go to the *Front desk "
		                                                       "after hours* voicemail."));
}

// Takes one frame of 16-bit little-endian samples and decides whether a question has just ended.
// For example, 20 loud frames and then 15 quiet ones trigger the answer on the 15th quiet frame.
void FakeDemoAssistant::heard(const QByteArray &pcm) {
	int peak = 0;
	// A stray odd byte at the end is ignored, and an empty frame has peak 0, so it counts as
	// quiet. Widening to int before qAbs matters for -32768, whose positive value does not fit 16
	// bits.
	for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
		peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
	// Speech restarts the quiet count but keeps the voiced one, so a pause shorter than 15 frames
	// does not split a question: 12 loud, 10 quiet and 8 loud frames still add up to 20.
	if (peak >= VoicePeak) {
		++mVoiced;
		mQuiet = 0;
		mAnswered = false;
		return;
	}
	// Quiet frames are not counted until enough speech was heard, so silence or a short click gets
	// no answer.
	if (mVoiced < VoicedFrames || mAnswered) return;
	if (++mQuiet < QuietFrames) return;
	mAnswered = true;
	// The next question has to collect its 20 loud frames afresh.
	mVoiced = 0;
	answerVoice();
}

// The answer is the same whatever was said: the sound goes out first, then the turn is written to
// the conversation as text.
void FakeDemoAssistant::answerVoice() {
	mVoice.audio(spokenAnswer());
	QString conversation = mVoice.conversationId;
	// Without a valid conversation id there is nowhere to store the turn, so the session gets the
	// sound but no history_saved.
	if (!FakeAssistant::isUuid(conversation)) return;
	mAssistant.store(conversation, message("user", "What needs my attention today?", FakeAssistant::now()), "voice");
	mAssistant.store(conversation,
	                 FakeAssistant::reply(newId(), "Nothing urgent: two voicemails from yesterday, and Omar Haddad "
	                                               "asked for a call back after 2 pm about his delivery."),
	                 "voice");
	// Sent after both messages are stored, so a client that reloads the history on this event
	// finds the whole turn.
	mVoice.send("history_saved");
}

QByteArray FakeDemoAssistant::spokenAnswer() {
	// 1.2 s of two tones under a syllable-like swell, 24 kHz mono.
	constexpr int Rate = 24000;
	// 24000 × 12 / 10 = 28800 samples, at two bytes each 57600 bytes. The buffer starts
	// uninitialized, so the loop must write every sample.
	constexpr int Count = Rate * 12 / 10;
	QByteArray pcm(Count * 2, Qt::Uninitialized);
	for (int i = 0; i < Count; ++i) {
		const double t = double(i) / Rate;
		// Rises from 0 to 1 and back four times a second, so the sound starts from silence without
		// a click.
		const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * 4 * t);
		const double value = swell * (0.6 * std::sin(2 * M_PI * 220 * t) + 0.4 * std::sin(2 * M_PI * 330 * t));
		// The tone weights add up to 1 and swell is at most 1, so samples stay within ±9000 and
		// fit qint16.
		qToLittleEndian(qint16(std::lround(value * 9000)), pcm.data() + 2 * i);
	}
	return pcm;
}

// Draws the bars on a 640 × 360 image and returns it as PNG. The list must not be empty, as both
// the maximum and the column width depend on it.
QByteArray FakeDemoAssistant::chart(const QList<int> &bars) {
	QImage image(640, 360, QImage::Format_ARGB32);
	image.fill(QColor("#F6F8FC"));
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	painter.setPen(QPen(QColor("#C8D3E6"), 2));
	for (int y = 60; y <= 300; y += 60)
		painter.drawLine(40, y, 600, y);
	const int top = *std::max_element(bars.begin(), bars.end());
	const int width = 560 / int(bars.size());
	// Five bars give columns of 560 / 5 = 112 pixels, each bar filling the middle 60%. Bars equal
	// to the maximum are all highlighted, as on the second reply, where two bars are 44.
	for (int i = 0; i < bars.size(); ++i) {
		// Multiplied before dividing, since this is integer arithmetic: 38 against a top of 44
		// gives 240 × 38 / 44 = 207 pixels. The tallest bar reaches the upper grid line at y = 60,
		// and qMax keeps a chart of zeros from dividing by zero.
		const int height = 240 * bars.at(i) / qMax(1, top);
		painter.setPen(Qt::NoPen);
		painter.setBrush(QColor(bars.at(i) == top ? "#F0A23B" : "#4053C8"));
		painter.drawRoundedRect(QRectF(40 + i * width + width * 0.2, 300 - height, width * 0.6, height), 6, 6);
	}
	// Painting has to be finished before the image is read for saving.
	painter.end();
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return bytes;
}

// Writes the page's text operators, one Tj per line, and leaves the document around them to
// FakeDemoMedia.
QByteArray FakeDemoAssistant::pdf(const QStringList &lines) {
	// Parentheses delimit PDF strings, so they are escaped: "(92%)" becomes "\(92%\)". Backslashes
	// go first, or the ones added for the parentheses would be doubled. The text is written as
	// Latin-1, so keep the lines to those characters.
	const auto escaped = [](QString text) {
		return text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)").toLatin1();
	};
	QByteArray content = "BT\n/F1 18 Tf\n56 780 Td\n";
	for (qsizetype i = 0; i < lines.size(); ++i) {
		if (i == 1) content += "/F1 12 Tf\n";
		// Td moves relative to the start of the current line: the title sits at y = 780, the next
		// line at 750, and those after it 18 points apart (732, 714). An empty string still moves
		// down, which makes the blank lines.
		content += '(' + escaped(lines.at(i)) + ") Tj\n0 -" + (i == 0 ? "30" : "18") + " Td\n";
	}
	content += "ET\n";
	return FakeDemoMedia::onePagePdf(content);
}

} // namespace orvelle::test
