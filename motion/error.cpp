/*
 * Defines the one stream that all calls of composeError share.
 */
#include "motion/error.h"

std::stringstream g_errorStream(std::ios::in | std::ios::out);
