#pragma once

struct Content;
class Findings;

/// Builds every scene and template, noting the builder's faults and showing what it builds to the object checks and
/// the attribute checks.
void WalkAllMarkup(const Content& content, Findings& findings);
