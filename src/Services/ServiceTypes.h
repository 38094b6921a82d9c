#pragma once

/// Lets scenes and data files name the services' classes.
void RegisterServiceTypes();
