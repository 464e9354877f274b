// The shape of most endpoint classes: a JSON request over its post and
// answer records whose only behaviour is its merge, defined in the area's
// .cpp file. Declared once here so the tables of endpoints stay one line
// each:
//
//   VELMO_MERGING_ENDPOINT(CardSellRequest, CardSellPost, CardDeletingResponse)
//   void CardSellRequest::OnReceived(const Engine::HttpHeaderMap&,
//                                    const std::shared_ptr<CardDeletingResponse>& response) { ... }
#pragma once

#include <memory>

#include "net/api/json_api_request.h"

// The arguments name types and a class, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_MERGING_ENDPOINT(Name, Post, Response) \
  class Name : public ::Velmo::Networking::API::JsonAPIRequest<Post, Response> { \
   public: \
    using PostObject = Post; \
    using ResponseObject = Response; \
\
   protected: \
    void OnReceived(const ::Velmo::Engine::HttpHeaderMap& headers, \
                    const std::shared_ptr<Response>& response) override; \
  };
// NOLINTEND(bugprone-macro-parentheses)
