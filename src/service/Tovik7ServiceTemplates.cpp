// Message templates: the user's shared library on the CRM, paged and searched, and the load, save
// and delete of one template. Failures become one sentence in templateError.
#include "Tovik7Service.h"
#include "service/Tovik7QueryEncoder.h"

#include <QJsonDocument>
#include <QUuid>

namespace {
constexpr char TemplatesPath[] = "mobile/messaging/templates";

// Both signs are needed: a 200 whose "success" is false or missing counts as a failure. The
// comparison is strict about type, so the number 1 or the text "true" does not pass either.
bool succeeded(int status, const QJsonObject &reply) {
	return status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true);
}

QString newRequestId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

// The base is read from the session on each call and may or may not end in a slash: "/api" and
// "/api/" both lead to "/api/mobile/messaging/templates". A suffix brings its own leading slash
// and must already be percent-encoded, since strict parsing does not repair it.
QUrl Tovik7Service::templateUrl(const QString &suffix) const {
	QString base = mSession.value("crm").toObject().value("api_base_url").toString();
	if (!base.endsWith('/')) base += '/';
	return QUrl(base + QLatin1String(TemplatesPath) + suffix, QUrl::StrictMode);
}

// The first match wins, so the order of the tests matters. A code inside "error" takes precedence
// over one at the top level, and 401 is decided before any code is looked at.
QString Tovik7Service::templateFailure(int status, const QByteArray &body) {
	const QJsonObject reply = QJsonDocument::fromJson(body).object();
	const QJsonObject error = reply.value("error").toObject();
	QString code = jsonText(error.value("code"));
	if (code.isEmpty()) code = jsonText(reply.value("code"));
	if (status == 401) return QStringLiteral("Your session expired. Sign in again to use templates.");
	// A 403 counts as missing access only when no code explains it. With "operations_suspended" it
	// falls through to the next sentence.
	if (code == "templates_access_denied" || (status == 403 && code.isEmpty()))
		return QStringLiteral("Templates aren't available for this account.");
	if (code == "operations_suspended") return QStringLiteral("Template changes are temporarily unavailable.");
	if (status == 409 || code == "template_changed")
		return QStringLiteral("This template changed on another device. Refresh it and try again.");
	if (status == 404 || code == "template_not_found")
		return QStringLiteral("That template no longer exists. Refresh the list.");
	if (status == 422 || code == "invalid_template_value")
		return QStringLiteral("Check the template title and message, then try again.");
	if (status == 429) return QStringLiteral("Too many template requests. Wait a moment and try again.");
	// Also reached by a 2xx reply without "success": the service's own message is shown if it sent
	// one.
	if (status != 0) {
		const QString message = error.value("message").toString();
		return message.isEmpty() ? QStringLiteral("Templates are unavailable. Please try again.") : message;
	}
	// Status 0 means no answer came. A save or delete may still have been carried out, so the text
	// asks for a refresh rather than calling it failed.
	return QStringLiteral("The result couldn't be confirmed. Refresh templates before trying again.");
}

// Does not wait for a load under way: the new request outdates it through the generation counter.
// The trimmed search is stored so that moreTemplates continues with the same text, and clearing
// mTemplateHasMore blocks it until page 1 has arrived.
void Tovik7Service::refreshTemplates(const QString &search) {
	mTemplateSearch = search.trimmed();
	mTemplatePage = 0;
	mMessageTemplates.clear();
	mTemplateHasMore = false;
	mTemplateError.clear();
	loadTemplatePage(1, false);
}

void Tovik7Service::moreTemplates() {
	// mTemplatePage moves on only when a reply arrives, so a second call during a load would fetch
	// and append the same page twice.
	if (mTemplatesLoading || !mTemplateHasMore) return;
	loadTemplatePage(mTemplatePage + 1, true);
}

void Tovik7Service::loadTemplatePage(int page, bool append) {
	if (!mSignedIn) {
		mTemplateError = QStringLiteral("Sign in to use templates.");
		emit templatesChanged();
		return;
	}
	// Each load takes a new number, and a reply carrying an older one is dropped. It leaves
	// mTemplatesLoading alone, because that flag now belongs to the newer request.
	const quint32 generation = ++mTemplateListGeneration;
	mTemplatesLoading = true;
	mTemplateError.clear();
	emit templatesChanged();
	// Written out by hand: QUrlQuery would leave "+" and "&" of the search text as they are.
	QString query = QStringLiteral("page=%1&limit=%2").arg(page).arg(TemplatePageSize);
	if (!mTemplateSearch.isEmpty())
		query += QStringLiteral("&search=") + Tovik7QueryEncoder::percentEncoded(mTemplateSearch);
	QUrl url = templateUrl({});
	url.setQuery(query, QUrl::StrictMode);
	crmRequest(url, {}, false,
	           [this, generation, page, append](int status, const QByteArray &body) {
		           if (generation != mTemplateListGeneration) return;
		           mTemplatesLoading = false;
		           const QJsonObject reply = QJsonDocument::fromJson(body).object();
		           // Returns with mTemplatePage and mTemplateHasMore unchanged. If page 3 fails
		           // after page 2, the next moreTemplates asks for page 3 again, and the templates
		           // already listed stay.
		           if (!succeeded(status, reply)) {
			           mTemplateError = templateFailure(status, body);
			           emit templatesChanged();
			           return;
		           }
		           const QJsonObject data = reply.value("data").toObject();
		           const QVariantList templates = data.value("templates").toArray().toVariantList();
		           if (append)
			           mMessageTemplates.append(templates);
		           else
			           mMessageTemplates = templates;
		           const QJsonObject permissions = data.value("permissions").toObject();
		           // A permission that is missing or not a real boolean counts as refused.
		           mTemplatesCanCreate = permissions.value("can_create") == QJsonValue(true);
		           mTemplatesCanUpdate = permissions.value("can_update") == QJsonValue(true);
		           mTemplatesCanDelete = permissions.value("can_delete") == QJsonValue(true);
		           const QJsonObject pagination = data.value("pagination").toObject();
		           mTemplatePage = pagination.value("page").toInt(page);
		           const qint32 limit = pagination.value("limit").toInt(TemplatePageSize);
		           // Without a total there is nothing more to load. With a limit of 50 and a total
		           // of 120, page 2 gives 100 < 120, so more remains; page 3 gives 150 and ends
		           // the paging.
		           const qint32 total = pagination.value("total").toInt(0);
		           // In 64 bits: a page number near the 32-bit limit must not wrap into "more".
		           mTemplateHasMore = qint64(mTemplatePage) * limit < total;
		           mTemplateError.clear();
		           emit templatesChanged();
	           },
	           true, RequestTimeoutMs, {});
}

// Shares mTemplateBusy with saving and deleting, so a load asked for during either is ignored
// without a message. The list has its own flag and may load at the same time.
void Tovik7Service::loadTemplate(const QString &id) {
	const QString trimmed = id.trimmed();
	if (trimmed.isEmpty() || mTemplateBusy) return;
	const quint32 generation = ++mTemplateGeneration;
	mTemplateBusy = true;
	mTemplateError.clear();
	emit templatesChanged();
	crmRequest(templateUrl('/' + Tovik7QueryEncoder::percentEncoded(trimmed)), {}, false,
	           [this, generation](int status, const QByteArray &body) {
		           if (generation != mTemplateGeneration) return;
		           mTemplateBusy = false;
		           const QJsonObject reply = QJsonDocument::fromJson(body).object();
		           if (!succeeded(status, reply)) {
			           mTemplateError = templateFailure(status, body);
			           emit templatesChanged();
			           return;
		           }
		           const QVariantMap value = reply.value("data").toObject().value("template").toObject().toVariantMap();
		           mTemplateError.clear();
		           emit templatesChanged();
		           // Sent after mTemplateBusy is cleared, so a receiver can go straight on to
		           // saveTemplate or deleteTemplate.
		           emit templateLoaded(value);
	           },
	           true, RequestTimeoutMs, {});
}

// Common path of save and delete. It sets mTemplateBusy without testing it, so callers must do
// that first. An empty verb names no method of its own. done runs on success only, with the
// reply's "data".
void Tovik7Service::templateMutation(const QUrl &url, const QJsonObject &body, const QByteArray &verb,
                                     std::function<void(const QJsonObject &data)> done) {
	mTemplateBusy = true;
	mTemplateError.clear();
	emit templatesChanged();
	crmRequest(
	    url, body, true,
	    [this, done = std::move(done)](int status, const QByteArray &reply) {
		    mTemplateBusy = false;
		    const QJsonObject object = QJsonDocument::fromJson(reply).object();
		    if (!succeeded(status, object)) {
			    mTemplateError = templateFailure(status, reply);
			    emit templatesChanged();
			    return;
		    }
		    mTemplateError.clear();
		    emit templatesChanged();
		    // The caller's signal goes out before the refresh empties the list. The reload keeps
		    // the current search but starts at page 1, so pages appended earlier have to be
		    // fetched again.
		    done(object.value("data").toObject());
		    refreshTemplates(mTemplateSearch);
	    },
	    true, RequestTimeoutMs, verb);
}

void Tovik7Service::saveTemplate(const QString &id, const QString &revision, const QString &title,
                                 const QString &content) {
	if (mTemplateBusy) return;
	const QString name = title.trimmed();
	const QString key = id.trimmed();
	// Reports a refusal before anything is sent; mTemplateBusy stays clear, so the user can
	// correct the text and save again.
	auto refuse = [this](const QString &text) {
		mTemplateError = text;
		emit templatesChanged();
	};
	if (name.isEmpty() || content.trimmed().isEmpty()) return refuse(QStringLiteral("Enter a title and message."));
	// The limits count UTF-8 bytes, not characters: "é" takes 2 and most emoji 4 or more. The
	// content is measured and sent untrimmed; trimming above only detects an empty message.
	if (name.toUtf8().size() > TemplateTitleLimit || content.toUtf8().size() > TemplateContentLimit)
		return refuse(QStringLiteral("The title or message is too long."));
	// A non-empty id means an existing template, which must carry the revision it was loaded with,
	// so the service can notice a change made elsewhere. A new template has neither.
	if (!key.isEmpty() && revision.trimmed().isEmpty())
		return refuse(QStringLiteral("Refresh this template before saving it."));
	QJsonObject body{{"requestId", newRequestId()}, {"values", QJsonObject{{"title", name}, {"content", content}}}};
	if (!key.isEmpty()) body.insert("revision", revision);
	// A new template goes to the collection address, an existing one to its own address with
	// PATCH.
	templateMutation(key.isEmpty() ? templateUrl({}) : templateUrl('/' + Tovik7QueryEncoder::percentEncoded(key)), body,
	                 key.isEmpty() ? QByteArray() : QByteArray("PATCH"), [this](const QJsonObject &data) {
		                 emit templateSaved(data.value("template").toObject().toVariantMap());
	                 });
}

void Tovik7Service::deleteTemplate(const QString &id, const QString &revision) {
	const QString key = id.trimmed();
	const QString stamp = revision.trimmed();
	// Without an id or a revision the call ends silently, with no text in mTemplateError.
	if (key.isEmpty() || stamp.isEmpty() || mTemplateBusy) return;
	templateMutation(templateUrl('/' + Tovik7QueryEncoder::percentEncoded(key)),
	                 {{"requestId", newRequestId()}, {"revision", stamp}}, "DELETE",
	                 [this, key](const QJsonObject &) { emit templateDeleted(key); });
}
