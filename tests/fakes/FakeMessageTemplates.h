// The account's message templates on the CRM API ("mobile/messaging/templates"), as the service
// keeps them: the list paged by "page" and "limit" and searched by "search" (title and content,
// without regard to case), one template by id, and creation (POST), update (PATCH) and deletion
// (DELETE) that each want a "requestId" and, for an existing template, its current "revision".
// Every route wants the account's access token (else 401); a change to an older revision answers
// 409 "template_changed", an unknown id 404 "template_not_found", an empty or too long title or
// content 422 "invalid_template_value", another method 405, a path below the library that is not one
// template (a trailing "/", a further segment) 400 "unknown_operation". A request id seen before
// answers what it answered then, so that a resent change is applied once.
#pragma once

#include "FakeTovik7Account.h"

#include <QHash>
#include <QJsonArray>
#include <QList>

namespace orvelle::test {

class FakeMessageTemplates {
public:
	struct Template {
		qint64 id = 0;
		int revision = 1;
		QString title;
		QString content;
	};

	// The library starts with the given templates (none by default; `demoLibrary()` for the demo).
	FakeMessageTemplates(FakeTovik7Server &server, FakeTovik7Account &account, QList<Template> library = {});

	// Eight everyday templates of a small business.
	static QList<Template> demoLibrary();

	QList<Template> library;
	// The account's permissions, as each list page reports them; a change the account may not make
	// answers 403 "templates_access_denied".
	bool canCreate = true;
	bool canUpdate = true;
	bool canDelete = true;

	static QString path();

private:
	FakeReply list(const FakeRequest &request) const;
	FakeReply one(const FakeRequest &request) const;
	FakeReply create(const FakeRequest &request);
	FakeReply update(const FakeRequest &request);
	FakeReply remove(const FakeRequest &request);
	// The reply a request id got before, or the reply of change() remembered under it.
	FakeReply once(const FakeRequest &request, const std::function<FakeReply(const QJsonObject &body)> &change);
	// Where the template the path names is in the library; -1 when it is not.
	qsizetype indexOf(const FakeRequest &request) const;
	static QJsonObject record(const Template &entry);
	static QJsonObject row(const Template &entry);

	qint64 mNextId = 1;
	// Per request id: the body it came with and what it was answered.
	QHash<QString, QPair<QByteArray, FakeReply>> mAnswered;
};

} // namespace orvelle::test
